/*
 * Builds each frame as plain data, one sheet to a camera or widget in the order the scene lists
 * them, and compares it with the frame before to tell whether painting is needed.
 */
#include "platform/desktop/picture/Renderer.h"

#include <utility>

#include "platform/desktop/picture/Faces.h"
#include "platform/desktop/picture/Ribbons.h"
#include "platform/desktop/picture/Widgets.h"

namespace blockwright {
namespace {

/// In density-independent pixels.
constexpr float ThinnestLine = 1.25f;

Sheet ViewThrough(const Camera& camera, const Scene& scene, float density) {
    Sheet sheet{camera.Viewport};
    const Lens lens(camera);
    // Faces go first, because ribbons are tested against their depths but write none.
    AddFaces(scene, lens, sheet);
    AddRibbons(scene, lens, ThinnestLine * density, sheet);
    return sheet;
}

}  // namespace

bool Renderer::Compose(const Scene& scene, const ScreenMetrics& screen) {
    const ScreenRect wholeScreen{0, 0, screen.Size.x, screen.Size.y};
    Picture picture{screen.Size};
    for (const Component* component : scene.ActiveComponents<Component>()) {
        if (const auto* camera = dynamic_cast<const Camera*>(component)) {
            picture.Sheets.push_back(ViewThrough(*camera, scene, screen.Density));
        } else if (const auto* widget = dynamic_cast<const Widget*>(component)) {
            AddWidget(*widget, texts_, picture.Sheets.emplace_back(Sheet{wholeScreen}));
        }
    }
    texts_.EndFrame();
    // The exchange hands back the old picture, and the right side refers to the member, which by
    // then holds the new one.
    return std::exchange(picture_, std::move(picture)) != picture_;
}

}  // namespace blockwright
