// The launch value; the app's shared state defines it in the game.
float BtnScaleY = 0.9f;
