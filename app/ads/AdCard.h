#pragma once

#include <functional>
#include <string>

#include "app/look/Dialog.h"
#include "platform/scene/SceneScript.h"

namespace blockwright {

/// The card that stands in for an advertisement. Its object is made for one showing, so it lies over
/// everything else.
class AdCard : public SceneScript {
public:
    static constexpr float VideoSeconds = 5;

    std::function<void()> OnClose;
    /// When this is set the card is a video, and calls it once its countdown has run out.
    std::function<void()> OnWatched;

    AdCard(SceneObject& root, const std::string& message);

    void OnStart() override;
    void OnFrame() override;

private:
    Dialog dialog_;
    Text& message_;
    Text& countdown_;
    Button& close_;
    float startTime_ = 0;
    bool watched_ = false;
};

}  // namespace blockwright
