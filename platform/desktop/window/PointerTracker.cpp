/*
 * Queues pointer events as they arrive and replays them frame by frame. A frame takes the moves at
 * the head of the queue and, only if none of them dragged a contact, one press, release or
 * interruption as well. It then describes the contacts that remain.
 */
#include "platform/desktop/window/PointerTracker.h"

#include <algorithm>

namespace blockwright {

void PointerTracker::Press(Source source, Vec2 position) {
    Move(source, position);
    waiting_.push_back({Action::Press, source, position});
}

void PointerTracker::Move(Source source, Vec2 position) {
    waiting_.push_back({Action::Move, source, position});
}

void PointerTracker::Release(Source source, Vec2 position) {
    // Queued first, so that a contact let go somewhere new is shown there for a frame before it
    // disappears.
    Move(source, position);
    waiting_.push_back({Action::Release, source, position});
}

void PointerTracker::Interrupt() {
    waiting_.push_back({Action::Interrupt});
}

PointerState PointerTracker::NextFrame() {
    PointerState frame;
    const bool dragged = ApplyMoves();
    // Press at A, move to B and release at B, all queued at once, take three frames: the press,
    // the drag to B, the release.
    if (!waiting_.empty() && !dragged) {
        ApplyChangeOfContacts(waiting_.front(), frame);
        waiting_.pop_front();
    }
    DescribeContacts(frame);
    return frame;
}

bool PointerTracker::ApplyMoves() {
    bool dragged = false;
    for (; !waiting_.empty() && waiting_.front().Kind == Action::Move; waiting_.pop_front()) {
        const Event& move = waiting_.front();
        if (move.From == Mouse) mousePosition_ = move.Position;

        const auto contact = std::ranges::find(contacts_, move.From, &Contact::From);
        // Hovering and repeated positions are no drag, so they do not hold back the next press or
        // release.
        if (contact == contacts_.end() || contact->Position == move.Position) continue;
        contact->Position = move.Position;
        dragged = true;
    }
    return dragged;
}

void PointerTracker::ApplyChangeOfContacts(const Event& event, PointerState& frame) {
    if (event.Kind == Action::Interrupt) {
        // Reported only if something was held.
        frame.Interrupted = !contacts_.empty();
        contacts_.clear();
        return;
    }
    // A press replaces an earlier one of the same source, whose release must have been lost.
    std::erase_if(contacts_, [&](const Contact& contact) { return contact.From == event.From; });
    if (event.Kind == Action::Press) {
        contacts_.push_back({event.From, event.Position});
        frame.MouseWentDown = event.From == Mouse;
    }
}

void PointerTracker::DescribeContacts(PointerState& frame) const {
    frame.MousePosition = mousePosition_;
    for (const Contact& contact : contacts_) {
        if (contact.From == Mouse) {
            frame.MouseHeld = true;
        } else if (++frame.TouchCount == 1) {
            // The oldest finger still down; when it lifts, the next oldest takes its place.
            frame.FirstTouch = contact.Position;
        }
    }
}

}  // namespace blockwright
