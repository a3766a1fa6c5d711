#pragma once

#include "tools/sounds/Recording.h"

namespace blockwright {

/// A song in C major for piano, over a rippling harp.
Recording MorningSong();
/// A slow waltz in D minor for a music box, which ends in the major.
Recording ClockworkWaltz();
/// An air in A major for flute, over a marimba that counts three, three and two.
Recording SteppingStones();

/// A small wooden knock, for a block that snaps into place.
Recording Tick();
/// A run of bells up to a bright chord.
Recording Fanfare();

}  // namespace blockwright
