#pragma once

namespace hairstyles {

// The hairstyle designs, which the well-done replay of level 10 reopens (the
// picker, level 10 itself, is in the level table).
void installRoutes();

}  // namespace hairstyles
