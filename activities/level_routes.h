#pragma once

// Registers every level scene with the shell's route table, so the intro and
// the well-done popup can open levels without the shell knowing them. The
// module's entry, the desktop launcher and the play harness call it once
// before the game starts (calling it again is harmless).
void installLevelRoutes();
