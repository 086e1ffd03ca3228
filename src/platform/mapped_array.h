#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace korvix {

namespace mapped_pages {

// Pages of their own, outside the heap, so that giving them back returns
// them to the system at once whatever the allocator keeps. Null when the
// system has no room.
void* Map(std::size_t bytes);
// Moves or extends a mapping, keeping its contents; null when the system
// has no room (the old mapping stays then).
void* Remap(void* pages, std::size_t bytes, std::size_t newbytes);
void Unmap(void* pages, std::size_t bytes);
std::size_t RoundUp(std::size_t bytes);

}  // namespace mapped_pages

// A growable array of plain values in one mapping of its own, for data of
// hundreds of megabytes that must leave nothing behind once dropped. Growing
// moves the pages without copying them; pages never written cost no memory.
template <class T>
class MappedArray {
  static_assert(std::is_trivially_copyable_v<T>);

public:
  MappedArray() = default;
  ~MappedArray() { Release(); }
  MappedArray(MappedArray&& other) noexcept
      : m_items(std::exchange(other.m_items, nullptr)),
        m_size(std::exchange(other.m_size, 0)),
        m_bytes(std::exchange(other.m_bytes, 0)) {}
  MappedArray& operator=(MappedArray&& other) noexcept {
    if (this != &other) {
      Release();
      m_items = std::exchange(other.m_items, nullptr);
      m_size = std::exchange(other.m_size, 0);
      m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
  }
  MappedArray(const MappedArray&) = delete;
  MappedArray& operator=(const MappedArray&) = delete;

  // Room for `count` values in all; false when the system has none.
  bool Reserve(std::size_t count) {
    if (count > std::size_t(-1) / sizeof(T)) return false;
    const std::size_t bytes = mapped_pages::RoundUp(count * sizeof(T));
    if (bytes <= m_bytes) return true;
    void* pages = m_items ? mapped_pages::Remap(m_items, m_bytes, bytes) : mapped_pages::Map(bytes);
    if (!pages) return false;
    m_items = static_cast<T*>(pages);
    m_bytes = bytes;
    return true;
  }
  // Room for `count` more values after the last, growing by half at least,
  // so that appending one at a time stays cheap: where to write them, or
  // null when the system has no room. They count once `Commit` says so.
  T* Room(std::size_t count) {
    const std::size_t needed = m_size + count;
    if (needed > Capacity() && !Reserve(std::max(needed, Capacity() + Capacity() / 2))) return nullptr;
    return m_items + m_size;
  }
  void Commit(std::size_t count) { m_size += count; }
  bool Append(const T* items, std::size_t count) {
    T* room = Room(count);
    if (!room) return false;
    if (count > 0) std::memcpy(room, items, count * sizeof(T));
    Commit(count);
    return true;
  }
  bool PushBack(T item) { return Append(&item, 1); }

  // Gives every page back to the system.
  void Release() {
    if (m_items) mapped_pages::Unmap(m_items, m_bytes);
    m_items = nullptr;
    m_size = 0;
    m_bytes = 0;
  }

  const T* Data() const { return m_items; }
  std::size_t Size() const { return m_size; }
  bool Empty() const { return m_size == 0; }
  std::size_t Capacity() const { return m_bytes / sizeof(T); }
  const T& operator[](std::size_t i) const { return m_items[i]; }
  const T& Back() const { return m_items[m_size - 1]; }

private:
  T* m_items = nullptr;
  std::size_t m_size = 0;
  std::size_t m_bytes = 0;
};

}  // namespace korvix
