#pragma once
// A log of a scripted run that keeps how many entries came and the last of
// them, so that a run of millions of events holds no more than a short one;
// a test that reads further back asks for the whole log.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

namespace host {

template <typename Entry>
class RecentLog {
 public:
  static constexpr std::size_t kKept = 1000;  // more than any test but a soak makes

  void Add(Entry entry) {
    ++count_;
    entries_.push_back(std::move(entry));
    if (!whole_ && entries_.size() > kKept) entries_.pop_front();
  }
  // From now on every entry stays.
  void KeepWhole() { whole_ = true; }
  // Every entry so far, kept or not.
  std::uint64_t Count() const { return count_; }
  // The last kKept entries, oldest first (all of them after KeepWhole).
  const std::deque<Entry>& Entries() const { return entries_; }
  Entry& Last() { return entries_.back(); }

 private:
  std::deque<Entry> entries_;
  std::uint64_t count_ = 0;
  bool whole_ = false;
};

}  // namespace host
