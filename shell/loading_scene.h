#pragma once

#include <array>
#include <string>

#include "shell/screen_layer.h"

namespace engine {
class Scene;
class Sprite;
class ProgressTimer;
}  // namespace engine

// The fixed interlude between choosing a level and its story: a bobbing
// picture, nine jumping text pieces and a bar that fills in 3 s. No input.
class LoadingScene : public shell::ScreenLayer {
 public:
  static constexpr int kTextPieces = 9;

  static engine::Scene* createScene();
  static LoadingScene* create();
  bool init() override;

  // Opens the story of level `touch_level`.
  void Redirect();
  void EnabledKeyBack();

  engine::ProgressTimer* progressBar() const { return progress_; }
  engine::Sprite* textPiece(int piece) const { return pieces_[static_cast<size_t>(piece - 1)]; }
  engine::Vec2 textPiecePosition(int piece) const {
    return piecePositions_[static_cast<size_t>(piece - 1)];
  }

 private:
  engine::Sprite* addPicture(const std::string& file, engine::Vec2 position);
  void startTextPieceJumps();

  engine::Sprite* background_ = nullptr;
  engine::Sprite* remote_ = nullptr;
  engine::Sprite* shadow_ = nullptr;
  engine::Sprite* progressBackground_ = nullptr;
  engine::Sprite* caption_ = nullptr;
  engine::ProgressTimer* progress_ = nullptr;
  std::array<engine::Sprite*, kTextPieces> pieces_{};
  std::array<engine::Vec2, kTextPieces> piecePositions_{};
};
