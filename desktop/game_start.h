#pragma once

namespace play {
struct CatalogScene;
}

namespace desktop {

// The game starts the way the host starts it: the level routes, the module's
// entry, then the application's launch, on the view that is already there; a
// chosen catalog scene stands in for the splash screen.
void startGame(const play::CatalogScene* scene);

}  // namespace desktop
