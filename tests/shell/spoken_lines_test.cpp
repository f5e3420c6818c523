// Every story and every praise line word for word, with the clips that speak
// it and the seconds each clip's step lasts: the texts a player reads and
// hears, typed out here once more so a slip in either copy shows.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "shell/voiced_text.h"

namespace shell {
namespace {

// One expected row: the level that selects an entry, its wording and its clips in speaking order.
// The text is a view that owns nothing, so it has to point at storage that outlives the row; the
// string literals used below last for the whole run.
struct Line {
  // Passed to introStory or praiseFor to fetch the entry, and printed with a failure so the row
  // can be found.
  int level;
  std::string_view text;
  // Order counts, because expectSpoken pairs the clips by index. The seconds of a row add up to
  // the time its whole chain takes: story 1 has 8.59 + 8.71 + 4.99 = 22.29 s.
  std::vector<VoiceClip> voices;
};

// One row for each level from 1 to 14. The number inside a clip name is not the level (level 1
// speaks VIEW 5, level 2 speaks VIEW 1), so a name cannot be worked out from the level and has to
// be listed. Capitals, spaces and hyphens are compared too, as in "VIEW 3" against "View 4".
// Neighbouring literals are joined with nothing between them, so the space that ends a fragment is
// part of the expected text, and losing it would run two words together.
const Line kStories[] = {
    {1,
     "Princess loves experimenting with the hair color. It changes the looks completely. So let's "
     "change her look by coloring her hair. Choose a trendy color from the varieties of hair "
     "color. If you want to experiment with colors, color half of the section with different color "
     "and another half with different. Add shimmers to make it look shinier.",
     {{"VIEW 5 HAIR COLOR_INTRO_1.mp3", 8.59f},
      {"VIEW 5 HAIR COLOR_INTRO_2.mp3", 8.71f},
      {"VIEW 5 HAIR COLOR_INTRO_3.mp3", 4.99f}}},
    {2,
     "Princess is going to meet her prince and she wants a relaxing spa treatment before meeting "
     "him. So let's start it with washing the face with the help of soap and shower, apply the "
     "mask wash it and wipe it. Remove pimples, do threading and make the face look spotless. This "
     "refreshing spa will rejuvenate her skin before she meets her prince.",
     {{"VIEW 1 Spa_INTRO_1.mp3", 12.29f},
      {"VIEW 1 Spa_INTRO_2.mp3", 9.29f},
      {"VIEW 1 Spa_INTRO_3.mp3", 5.57f}}},
    {3,
     "Prince loves her beautiful hair, so hair-styling shouldn't be left out. So, let's style her "
     "hair with different styling tools. Chop unwanted hair, straighten it well, also use a comb "
     "to detangle and lastly use the brush to style the hair.",
     {{"VIEW 2 HAIR-SALON_INTRO_1.mp3", 10.1f}, {"VIEW 2 HAIR-SALON_INTRO_2.mp3", 10.15f}}},
    {4,
     "Oh no! The sun has dried out and weakened Princess' strongest of hair, they deserve a little "
     "more than just a shampoo and conditioner. So let's begin with some amazing hair treatments.",
     {{"VIEW 3 HAIR SPA_INTRO_1.mp3", 6.45f}, {"VIEW 3 HAIR SPA_INTRO_2.mp3", 7.33f}}},
    {5,
     "They are planning to go on a date, but unfortunately, Princess is in a complete mess. So "
     "let's help her in changing her entire look by removing all the dirty things. Also, shampoo "
     "her hair and shower it well.",
     {{"View 4 Bathing view_INTRO_1.mp3", 6.45f}, {"View 4 Bathing view_INTRO_2.mp3", 10.52f}}},
    {6,
     "Princess wants to have an ear piercing so that she can wear beautiful earrings. Sterilize "
     "her skin, mark the area where to place the piercing and use the piercing gun to place the "
     "jewelry. Her ear piercing will look incredible on her!",
     {{"VIEW 12 EAR-PIERCING_INTRO_1.mp3", 4.7f}, {"VIEW 12 EAR-PIERCING_INTRO_2.mp3", 9.81f}}},
    {7,
     "Princess wants to have a trendy nose piercing. So let's try some stylish nose piercings by "
     "choosing from the various options of the nose rings and nose pins available to you. Don't "
     "forget to sterilize the skin before the piercing.",
     {{"VIEW 11 NOSE PIERCING_INTRO_1.mp3", 5.77f}, {"VIEW 11 NOSE PIERCING_INTRO_2.mp3", 8.38f}}},
    {8,
     "Princess always wanted to have a tattoo on her pretty neck. She considers tattoos a body "
     "art. So choose a beautiful tattoo from the varieties of themes, such as writings, images, "
     "symbols, and so forth and become the best tattoo maker!",
     {{"View 13 NECK TATTOO_INTRO_1.mp3", 5.9f}, {"View 13 NECK TATTOO_INTRO_2.mp3", 10.6f}}},
    {9,
     "Princess wants to have one more tattoo on her beautiful back. So go creative with colors and "
     "make an amazing tattoo on her back of your choice. Make it by using the tattoo gun. Have fun "
     "with funky designs and amazing colors and experience the excitement of making a perfect back "
     "tattoo.",
     {{"VIEW 14 BACK TATTOO_INTRO_1.mp3", 9.16f}, {"VIEW 14 BACK TATTOO_INTRO_2.mp3", 10.6f}}},
    {10,
     "A wonderful hairstyle will enhance Princess' look. A good hairstyle can also change her "
     "complete look, so let's try some of these hairstyles on her and make her look date ready.",
     {{"VIEW 6 Hairstyles_INTRO_1.mp3", 7.54f}, {"VIEW 6 Hairstyles_INTRO_2.mp3", 4.99f}}},
    {11,
     "Princess wants her hairstyle to look more beautiful. And also hairstyles are incomplete "
     "without the wonderful accessories, so choose some suitable accessories to make it look more "
     "fashionable from the panel.",
     {{"VIEW 7 HAIR DECORATION_INTRO_1.mp3", 8.8f}, {"VIEW 7 HAIR DECORATION_INTRO_2.mp3", 5.14f}}},
    {12,
     "Princess wants to look mind-blowing for her most awaited date with Prince. Choose your "
     "favorite dress for her, select a hairstyle suitable for her date, Choose some matching "
     "jewelry like necklace and earrings and a cute footwear and also handbag from the varieties "
     "available from her collection.",
     {{"VIEW 8 INTRO_1.mp3", 7.25f}, {"VIEW 8 INTRO_2.mp3", 6.53f}, {"VIEW 8 INTRO_3.mp3", 6.34f}}},
    {13,
     "Princess is really photogenic. Create some good memories of her and capture it forever. "
     "Select the background you like and capture the moments. You can also save it to your device "
     "and share it.",
     {{"VIEW 9 PHOTO SHOOT_INTRO_1.mp3", 6.68f}, {"VIEW 9 PHOTO SHOOT_INTRO_2.mp3", 6.26f}}},
    {14,
     "Hey!! Hope you have liked this Corvella. Let us know about your experience of this game.",
     {{"We all know that mom is_1.mp3", 5.45f}, {"We all know that mom is_2.mp3", 7.86f}}},
};

// Praise exists for levels 1 to 12 only. In rows 1 to 11 the clip is named after the text: a
// closing full stop doubles as the dot of the extension, so "Wow! It looks so pretty." gives "Wow!
// It looks so pretty.mp3", while level 7 keeps its exclamation mark and gains ".mp3". Row 12
// breaks the pattern with two clips whose names do not repeat its text.
const Line kPraise[] = {
    {1,
     "Wonderful! This hair color looks so different on her.",
     {{"Wonderful! This hair color looks so different on her.mp3", 4.18f}}},
    {2,
     "She is feeling rejuvenated! You did an amazing job.",
     {{"She is feeling rejuvenated! You did an amazing job.mp3", 5.38f}}},
    {3, "Wow! This styling really suits her.", {{"Wow! This styling really suits her.mp3", 3.58f}}},
    {4,
     "Now Princess' hair looks much better.",
     {{"Now Princess' hair looks much better.mp3", 3.26f}}},
    {5,
     "Well-done! Now she can get ready for her date.",
     {{"Well-done! Now she can get ready for her date.mp3", 3.73f}}},
    {6,
     "That's fantastic! She loved your choice of earrings.",
     {{"That's fantastic! She loved your choice of earrings.mp3", 3.52f}}},
    {7, "Princess looks magnificent!", {{"Princess looks magnificent!.mp3", 2.32f}}},
    {8,
     "Wow! This tattoo has definitely enhanced her beauty.",
     {{"Wow! This tattoo has definitely enhanced her beauty.mp3", 4.38f}}},
    {9,
     "Wow! This tattoo looks so cool on her back.",
     {{"Wow! This tattoo looks so cool on her back.mp3", 4.46f}}},
    {10,
     "Wow! This hairstyle looks so good on her.",
     {{"Wow! This hairstyle looks so good on her.mp3", 3.89f}}},
    {11, "Wow! It looks so pretty.", {{"Wow! It looks so pretty.mp3", 2.45f}}},
    {12,
     "Wow! It looks so beautiful.",
     {{"Well Done Pop Up _ These all are the situations_1.mp3", 5.12f},
      {"Well Done Pop Up _ These all are the situations_2.mp3", 8.61f}}},
};

// Compares one table entry with its expected row. The fatal checks return from this helper alone,
// not from the test that called it, so a missing or short entry ends the check of that level and
// the caller's loop still goes on to the next one.
void expectSpoken(const VoicedText* spoken, const Line& line) {
  // Both tests call this in a loop, so without the level in the trace a failure would not say
  // which row it came from.
  SCOPED_TRACE(line.level);
  // Has to be fatal: the next line reads through the pointer, and the lookups return null for a
  // level they do not know.
  ASSERT_NE(spoken, nullptr);
  EXPECT_EQ(spoken->text, line.text);
  // The loop below indexes both lists by the expected count. With three clips expected and two
  // found, going on would read voices[2] past the end, so a difference in length stops here.
  ASSERT_EQ(spoken->voices.size(), line.voices.size());
  for (size_t i = 0; i < line.voices.size(); ++i) {
    EXPECT_EQ(spoken->voices[i].file, line.voices[i].file);
    // Both sides are floats of the same decimal, so only a few units of rounding in the last place
    // are allowed; a change of 0.01 s in either copy fails.
    EXPECT_FLOAT_EQ(spoken->voices[i].seconds, line.voices[i].seconds);
  }
}

// Walks the expected rows, not the shell's own table, so a story for a level not listed above goes
// unnoticed here. A new level needs a row in kStories to be covered.
TEST(SpokenLines, EveryStoryWordForWord) {
  for (const Line& line : kStories) expectSpoken(introStory(line.level), line);
}

// Same walk for the praise lines, with the same limit: only levels that have a row in kPraise are
// looked up.
TEST(SpokenLines, EveryPraiseWordForWord) {
  for (const Line& line : kPraise) expectSpoken(praiseFor(line.level), line);
}

}  // namespace
}  // namespace shell
