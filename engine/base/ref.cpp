/*
 * Counts references by hand and keeps a pool of references to give up later: autorelease passes
 * the object to the pool, and drain releases it.
 */
#include "engine/base/ref.h"

#include <cassert>

#include "engine/base/autorelease_pool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
  assert(refCount_ > 0 && "retain of a dead object");
  ++refCount_;
}

void Ref::release() {
  assert(refCount_ > 0 && "release of a dead object");
  // The object may be gone after this line, so nothing may touch a member.
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::instance().add(this);
  return this;
}

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::drain() {
  // Releasing may destroy objects whose destructors autorelease others; keep
  // draining until the pool stays empty.
  while (!objects_.empty()) {
    // Swapping first lets a destructor add to the pool without disturbing the loop over the batch.
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
  }
}

bool AutoreleasePool::contains(const Ref* object) const {
  for (const Ref* o : objects_)
    if (o == object) return true;
  return false;
}

}  // namespace engine
