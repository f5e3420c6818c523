#pragma once

namespace engine {

// Large blocks (decoded images, texture storage, read-backs) go back to the
// system as soon as they are freed. glibc raises its mmap threshold to the
// size of each large block freed, so the next blocks of that size come from
// the heap and, once freed, stay resident behind smaller ones: a scene's peak
// memory stood at two to three times its textures' bytes that way. Called as
// the application is made; does nothing where the C library is not glibc.
void keepLargeBlocksOutOfTheHeap();

}  // namespace engine
