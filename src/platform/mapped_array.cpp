#include "platform/mapped_array.h"

#include <sys/mman.h>
#include <unistd.h>

namespace korvix::mapped_pages {

void* Map(std::size_t bytes) {
  void* pages = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return pages == MAP_FAILED ? nullptr : pages;
}

void* Remap(void* pages, std::size_t bytes, std::size_t newbytes) {
  void* moved = ::mremap(pages, bytes, newbytes, MREMAP_MAYMOVE);
  return moved == MAP_FAILED ? nullptr : moved;
}

void Unmap(void* pages, std::size_t bytes) { ::munmap(pages, bytes); }

std::size_t RoundUp(std::size_t bytes) {
  static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return (bytes + page - 1) / page * page;
}

}  // namespace korvix::mapped_pages
