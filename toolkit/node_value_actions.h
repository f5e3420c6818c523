#pragma once

#include "engine/actions/action_interval.h"

// Zero-length actions that set one value of their node when a sequence
// reaches them. The value is stored unsigned, as the scenes hand it over;
// values above INT_MAX wrap to negative z orders and tags.
class NodeValueAction : public engine::ActionInterval {
 public:
  void update(float) override {}

 protected:
  bool initWithValue(unsigned value) {
    value_ = value;
    return initWithDuration(0);
  }
  unsigned value_ = 0;
};

// Sets the node's local z order.
class ZorderLocal : public NodeValueAction {
 public:
  static ZorderLocal* create(const unsigned& zOrder);
  ~ZorderLocal() override;
  void startWithTarget(engine::Node* target) override;
  // The stored z order.
  virtual unsigned getFileName() const { return value_; }
  virtual bool init(unsigned zOrder) { return initWithValue(zOrder); }
  ZorderLocal* clone() const override;
};

// Sets the node's global z order (the value as a float).
class ZorderGlobal : public NodeValueAction {
 public:
  static ZorderGlobal* create(const unsigned& zOrder);
  void startWithTarget(engine::Node* target) override;
  virtual unsigned getFileName() const { return value_; }
  virtual bool init(unsigned zOrder) { return initWithValue(zOrder); }
  ZorderGlobal* clone() const override;
};

// Sets the node's tag.
class TagChange : public NodeValueAction {
 public:
  static TagChange* create(const unsigned& tag);
  void startWithTarget(engine::Node* target) override;
  virtual unsigned getFileName() const { return value_; }
  virtual bool init(unsigned tag) { return initWithValue(tag); }
  TagChange* clone() const override;
};
