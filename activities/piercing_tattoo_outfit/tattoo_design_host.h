#pragma once

// What the design picker needs of the scene that opened it. The opener hands
// itself to the picker by this interface, so the picker never guesses the type
// of its parent. The picker lives inside the opener's layer, so the opener
// outlives it.
class TattooDesignHost {
 public:
  // A design was chosen; its id is in the opener's global already.
  virtual void sticker() = 0;
  // The picker was closed without a choice.
  virtual void popup_Close() = 0;

 protected:
  ~TattooDesignHost() = default;
};
