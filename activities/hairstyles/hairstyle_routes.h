#pragma once

namespace hairstyles {

// Level 10 opens the picker; the well-done replay reopens the design played.
void installRoutes();

}  // namespace hairstyles
