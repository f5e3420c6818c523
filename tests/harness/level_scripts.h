#pragma once

#include <vector>

#include "play_script.h"

namespace play {

// Every level's play-through, levels 1 to 13 in order; level 10 is the
// hairstyle picker and the design the run picks there, played through.
std::vector<PlayScript> levelScripts();

// Each level folder's *_play_scripts.cpp defines its levels' scripts.
PlayScript hairDayScript();         // level 1
PlayScript faceSpaScript();         // level 2
PlayScript hairSalonScript();       // level 3
PlayScript hairSpaScript();         // level 4
PlayScript cleanupScript();         // level 5
PlayScript earPiercingScript();     // level 6
PlayScript nosePiercingScript();    // level 7
PlayScript neckTattooScript();      // level 8
PlayScript backTattooScript();      // level 9
PlayScript hairstyleScript();       // level 10
PlayScript hairDecorationScript();  // level 11
PlayScript dressUpScript();         // level 12
PlayScript photoShootScript();      // level 13

}  // namespace play
