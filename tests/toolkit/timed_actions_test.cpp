/*
 * Runs sound actions and value-setting actions on nodes under a virtual clock and checks what they
 * did and when. Sound tests read the calls kept by the recording audio back end, which the fixture
 * turns into one ordered list of plays and stops. Value tests look at the node just before and
 * just after the moment its value should change. Times are given in seconds, and nothing advances
 * until a test runs frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "toolkit/node_value_actions.h"
#include "toolkit/sound_action.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::Node;
using Kind = AudioCall::Kind;

// One audio event in order: a play of a file, or a stop of the id a play got.
struct Event {
  Kind kind;
  std::string file;  // for a stop: the file whose id was stopped
  bool operator==(const Event&) const = default;
};

// Lets the test framework print readable events when two lists differ.
std::ostream& operator<<(std::ostream& out, const Event& e) {
  return out << (e.kind == Kind::PlayEffect ? "play " : "stop ") << e.file;
}

class TimedActionsTest : public ToolkitTest {
 protected:
  Node* addNode() {
    Node* node = Node::create();
    layer()->addChild(node);
    return node;
  }
  // The plays and stops so far, each stop named by the file its id played.
  std::vector<Event> events() const {
    // Stops carry only an id, so the plays met so far are kept to turn that id back into a file
    // name. Calls of other kinds are left out of the list.
    std::vector<Event> out;
    std::vector<AudioCall> played;
    for (const AudioCall& call : audio().calls()) {
      if (call.kind == Kind::PlayEffect) {
        played.push_back(call);
        out.push_back({Kind::PlayEffect, call.file});
      } else if (call.kind == Kind::StopEffect) {
        // The question mark stays when no earlier play had this id, so a stray stop shows up in
        // the comparison. If an id was given out twice, the newest play wins because the loop does
        // not break.
        std::string file = "?";
        for (const AudioCall& p : played)
          if (p.id == call.id) file = p.file;
        out.push_back({Kind::StopEffect, file});
      }
    }
    return out;
  }
  static Event play(const char* file) { return {Kind::PlayEffect, file}; }
  static Event stop(const char* file) { return {Kind::StopEffect, file}; }
};

TEST_F(TimedActionsTest, VoiceChainPlaysEachClipForItsDurationAndCutsIt) {
  Node* node = addNode();
  node->runAction(engine::Sequence::create(SoundAction::create("A.mp3", 2.0f, 0),
                                           SoundAction::create("B.mp3", 1.5f, 0)));
  struct Moment {
    float time;
    std::vector<Event> events;
  };
  // A runs from 0 to 2 s and B from 2 to 3.5 s. The rows sit just either side of those ends, and
  // each holds the whole history up to then, not only what is new.
  const Moment moments[] = {
      {0.1f, {play("A.mp3")}},
      {1.9f, {play("A.mp3")}},
      {2.05f, {play("A.mp3"), stop("A.mp3"), play("B.mp3")}},
      {3.45f, {play("A.mp3"), stop("A.mp3"), play("B.mp3")}},
      {3.6f, {play("A.mp3"), stop("A.mp3"), play("B.mp3"), stop("B.mp3")}},
  };
  float now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(::testing::Message() << "at " << m.time << " s");
    // The rows hold absolute times, so only the gap is run: 1.9 - 0.1 = 1.8 s for the second row.
    runFor(m.time - now);
    now = m.time;
    EXPECT_EQ(events(), m.events);
  }
  // A last argument of 0 to SoundAction::create means no looping; the repeat test below passes 1
  // and expects a loop.
  for (const AudioCall& call : plays()) {
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.pitch, 1);
    EXPECT_EQ(call.pan, 0);
    EXPECT_EQ(call.gain, 1);
  }
}

TEST_F(TimedActionsTest, OneLongFrameStillPlaysAndCutsEveryClipInOrder) {
  Node* node = addNode();
  node->runAction(engine::Sequence::create(SoundAction::create("A.mp3", 2.0f, 0),
                                           SoundAction::create("B.mp3", 1.5f, 0),
                                           SoundAction::create("C.mp3", 0.0f, 0)));
  // One step of 10 s covers the whole 3.5 s chain, so the sequence must start and end every clip
  // it jumps over, even C with no length.
  director().mainLoop(10);
  EXPECT_EQ(events(), (std::vector<Event>{play("A.mp3"), stop("A.mp3"), play("B.mp3"),
                                          stop("B.mp3"), play("C.mp3"), stop("C.mp3")}));
}

TEST_F(TimedActionsTest, StoppingTheChainMidClipCutsThatClipAndPlaysNoMore) {
  struct Case {
    const char* name;
    // All three ways to stop share one signature, so each takes the chain even if it needs only
    // the node.
    void (*stopIt)(Node*, engine::Action*);
  };
  const Case cases[] = {
      {"stop all actions", [](Node* n, engine::Action*) { n->stopAllActions(); }},
      {"stop the sequence", [](Node* n, engine::Action* a) { n->stopAction(a); }},
      {"remove the node", [](Node* n, engine::Action*) { n->removeFromParent(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder outlives each case, so it is emptied to let every case expect the same list
    // from the start.
    audio().clear();
    Node* node = addNode();
    engine::Action* chain = node->runAction(engine::Sequence::create(
        SoundAction::create("A.mp3", 2.0f, 0), SoundAction::create("B.mp3", 1.5f, 0)));
    // At 2.5 s A is over and B is 1 s from its end. The 3 s run after the stop goes past that end,
    // so a second stop or a further play would appear in the list.
    runFor(2.5f);
    c.stopIt(node, chain);
    runFor(3);
    EXPECT_EQ(events(),
              (std::vector<Event>{play("A.mp3"), stop("A.mp3"), play("B.mp3"), stop("B.mp3")}));
  }
}

TEST_F(TimedActionsTest, ZeroDurationClipIsCutWithinTheFirstFrame) {
  Node* node = addNode();
  node->runAction(SoundAction::create("Short.mp3", 0, 0));
  step();
  EXPECT_EQ(events(), (std::vector<Event>{play("Short.mp3"), stop("Short.mp3")}));
}

TEST_F(TimedActionsTest, RepeatedSoundPlaysEachRoundAndKeepsTheNewestId) {
  Node* node = addNode();
  SoundAction* sound = SoundAction::create("Loop.mp3", 0.5f, 1);
  // Three rounds of 0.5 s end at 1.5 s, inside the 1.6 s run.
  node->runAction(engine::Repeat::create(sound, 3));
  runFor(1.6f);
  const std::vector<AudioCall> played = plays();
  ASSERT_EQ(played.size(), 3u);
  for (const AudioCall& call : played) EXPECT_TRUE(call.loop);
  std::vector<unsigned> playedIds;
  for (const AudioCall& call : played) playedIds.push_back(call.id);
  // The ids must match in order, so each round has to stop the sound it started itself and not the
  // one from the first round.
  EXPECT_EQ(stoppedIds(), playedIds);
}

TEST_F(TimedActionsTest, SoundActionKeepsWhatItWasMadeWith) {
  SoundAction* sound = SoundAction::create("Voice.mp3", 1.25f, 1);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->getFileName(), "Voice.mp3");
  EXPECT_EQ(sound->getIDD(), 1);
  EXPECT_EQ(sound->getID(), 0u);
  // For a sound, reverse gives the same as clone: a new action with the same file, duration and
  // flag.
  for (SoundAction* copy : {sound->clone(), sound->reverse()}) {
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, sound);
    EXPECT_EQ(copy->getFileName(), "Voice.mp3");
    EXPECT_DOUBLE_EQ(copy->getDuration(), 1.25);
    EXPECT_EQ(copy->getIDD(), 1);
  }
  Node* node = addNode();
  // The play is expected with no frame run in between, so the sound starts inside runAction, and
  // the id changes from 0 to the one the play got.
  node->runAction(sound);
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_EQ(sound->getID(), plays()[0].id);
}

TEST_F(TimedActionsTest, ValueActionsSetTheirValueWhenTheSequenceReachesThem) {
  struct Case {
    const char* name;
    engine::FiniteTimeAction* (*make)(unsigned);
    bool (*isSet)(const Node*);
  };
  const Case cases[] = {
      {"ZorderLocal",
       [](unsigned v) -> engine::FiniteTimeAction* { return ZorderLocal::create(v); },
       [](const Node* n) { return n->getLocalZOrder() == 5; }},
      {"ZorderGlobal",
       [](unsigned v) -> engine::FiniteTimeAction* { return ZorderGlobal::create(v); },
       [](const Node* n) { return n->getGlobalZOrder() == 5.0f; }},
      {"TagChange", [](unsigned v) -> engine::FiniteTimeAction* { return TagChange::create(v); },
       [](const Node* n) { return n->getTag() == 5; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = addNode();
    node->runAction(engine::Sequence::create(engine::DelayTime::create(1), c.make(5)));
    // The delay ends at 1 s, so 0.95 s is still before it and 0.1 s more is past it. The setters
    // take no time, so by then nothing is left running on the node.
    runFor(0.95f);
    EXPECT_FALSE(c.isSet(node));
    runFor(0.1f);
    EXPECT_TRUE(c.isSet(node));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}

TEST_F(TimedActionsTest, ZorderLocalChangesTheDrawOrder) {
  Node* first = addNode();
  Node* second = addNode();
  first->runAction(engine::Sequence::create(engine::DelayTime::create(1), ZorderLocal::create(5)));
  runFor(1.1f);
  // The child list is read directly here, so it is sorted first. With equal orders the first node
  // added would come first; an order of 5 moves it behind the second.
  layer()->sortAllChildren();
  const std::vector<Node*>& children = layer()->getChildren();
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0], second);
  EXPECT_EQ(children[1], first);
  // For this action getFileName returns the order it sets, and clone keeps it.
  EXPECT_EQ(ZorderLocal::create(7)->clone()->getFileName(), 7u);
}

}  // namespace
}  // namespace toolkit_testing
