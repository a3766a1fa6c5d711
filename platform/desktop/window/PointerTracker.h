#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "platform/services/PointerInput.h"

namespace blockwright {

/// Turns the events of the mouse and of fingers into one state a frame. Events that would hide one another
/// are spread over frames: however quick a drag was, one frame shows where it began, one how far it went
/// and one that it ended.
class PointerTracker : public PointerInput {
public:
    /// The number of a finger, or `Mouse`.
    using Source = std::optional<std::int64_t>;
    static constexpr Source Mouse = std::nullopt;

    void Press(Source source, Vec2 position);
    void Move(Source source, Vec2 position);
    void Release(Source source, Vec2 position);
    /// Ends every press, without a click.
    void Interrupt();

    PointerState NextFrame() override;

private:
    enum class Action { Press, Move, Release, Interrupt };

    struct Event {
        Action Kind;
        Source From;
        Vec2 Position;
    };

    struct Contact {
        Source From;
        Vec2 Position;
    };

    /// Applies the moves that are next in line; true if one of them dragged a contact.
    bool ApplyMoves();
    void ApplyChangeOfContacts(const Event& event, PointerState& frame);
    void DescribeContacts(PointerState& frame) const;

    std::deque<Event> waiting_;
    std::vector<Contact> contacts_;  ///< What is held down, oldest first.
    Vec2 mousePosition_;
};

}  // namespace blockwright
