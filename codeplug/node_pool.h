// Memory for the nodes of a record list: slots cut from blocks the pool owns, freed slots kept
// for reuse. A codeplug with every table full links some 2800 nodes: one allocation each made a
// whole conversion 0.1 ms slower (3.87 ms instead of 3.78, 150 alternated rounds), as a fresh
// process pays for every first allocation; in a warm process (bench_conversion, BM_LoadTables)
// the two cost the same.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

template <class Node>
class NodePool {
 public:
  NodePool() = default;
  NodePool(const NodePool&) = delete;
  NodePool& operator=(const NodePool&) = delete;

  // Room for one Node, not constructed: a freed slot, or the next one of the current block (a
  // new block when it is full; blocks grow by doubling up to kMaxBlockNodes slots).
  void* Allocate() {
    if (!free_.empty()) {
      void* slot = free_.back();
      free_.pop_back();
      return slot;
    }
    if (used_ == block_nodes_) {
      block_nodes_ =
          blocks_.empty() ? kFirstBlockNodes : std::min(2 * block_nodes_, kMaxBlockNodes);
      blocks_.emplace_back(new Slot[block_nodes_]);  // not zeroed: the caller builds each node
      used_ = 0;
    }
    return blocks_.back()[used_++].bytes;
  }

  // Takes back the room of a node already destroyed, for the next Allocate.
  void Deallocate(void* slot) { free_.push_back(slot); }

  // Frees every block; the nodes in them must be destroyed already.
  void Release() {
    blocks_.clear();
    block_nodes_ = 0;
    used_ = 0;
    free_.clear();
  }

 private:
  struct alignas(Node) Slot {
    unsigned char bytes[sizeof(Node)];
  };
  static constexpr std::size_t kFirstBlockNodes = 16;
  static constexpr std::size_t kMaxBlockNodes = 1024;

  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::size_t block_nodes_ = 0;  // slots of the last block
  std::size_t used_ = 0;         // of which handed out
  std::vector<void*> free_;      // slots of destroyed nodes, ready for reuse
};
