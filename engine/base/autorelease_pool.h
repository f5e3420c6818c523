#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Objects handed over by Ref::autorelease, released once when the pool drains
// (the director drains it at the end of every frame).
class AutoreleasePool {
 public:
  static AutoreleasePool& instance();

  void add(Ref* object) { objects_.push_back(object); }
  void drain();
  bool contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

}  // namespace engine
