#pragma once

#include "tools/model_table/Surface.h"

namespace blockwright::model_table {

/// True when the solid is the only one that has its three drawings, so that a player who reads them rightly
/// cannot build anything else.
///
/// A face parallel to an axis shows as a line in the view along that axis. So a rival is a choice of the
/// pieces into which the drawn lines cut the space, and all such choices are tried, hollow and disconnected
/// ones too. Only solids with a face inclined to all three axes, or with a corner off the half-cell grid, are
/// left out. Drawings so tangled that the search gives up count as ambiguous.
bool DrawingsPinDown(const Surface& surface);

}  // namespace blockwright::model_table
