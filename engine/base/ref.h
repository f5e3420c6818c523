#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

// Intrusive reference counting. A new object starts with one reference owned by
// its creator; factories hand that reference to the autorelease pool, so the
// caller gets a live object that dies at the end of the frame unless retained.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain();
  void release();
  Ref* autorelease();
  uint32_t referenceCount() const { return refCount_; }

 protected:
  Ref() = default;
  virtual ~Ref();

 private:
  uint32_t refCount_ = 1;
};

// Owning pointer to a Ref-counted object: retains on copy, releases on reset.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* object) : ptr_(object) {  // NOLINT: implicit by design
    if (ptr_) ptr_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
  RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  template <typename U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(ptr_, other.ptr_);
    return *this;
  }

  void reset() {
    if (T* old = std::exchange(ptr_, nullptr)) old->release();
  }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  bool operator==(const RefPtr& other) const = default;
  bool operator==(const T* other) const { return ptr_ == other; }

 private:
  T* ptr_ = nullptr;
};

// The create pattern: allocate, run the virtual init, autorelease; a failed
// init destroys the object and yields null.
template <typename T, typename... Args>
T* createInitialized(Args&&... args) {
  T* object = new T();
  if (!object->init(std::forward<Args>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
