#pragma once

#include "platform/desktop/picture/Picture.h"
#include "platform/desktop/picture/TextCache.h"
#include "platform/ui/Widget.h"

namespace blockwright {

/// Adds the look of a panel, a button, a slider or a text.
void AddWidget(const Widget& widget, TextCache& texts, Sheet& sheet);

}  // namespace blockwright
