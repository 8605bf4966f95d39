// A small generic tree search: a graph expands nodes from an initial one, depth first
// or breadth first, keeps every node it made until it goes, and returns the best leaf.
//
// Exhaustive searches grow fast, so a graph can be given a bound on the nodes it
// makes: once reached, the nodes still waiting are taken as leaves as they stand, so
// the result is the best node met so far rather than an exhausted memory.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace fravo {

class TNode {
public:
    virtual ~TNode() = default;
    TNode(const TNode&) = delete;
    TNode& operator=(const TNode&) = delete;

    // Appends the children of this node to deti (empty on entry), in the order the
    // search is to meet them. No children make the node a leaf.
    virtual void expand(std::vector<std::unique_ptr<TNode>>& deti) const = 0;

    // 0 for a node without parent, else the parent's depth + 1.
    int32_t getDepth() const { return depth_; }
    double getFitness() const { return fitness_; }
    // The node this one was expanded from, or null. Not owned: the graph that holds
    // both keeps the parent at least as long as the child.
    const TNode* parent() const { return parent_; }

protected:
    explicit TNode(const TNode* aParent);

    // Sets the fitness; each kind of node calls it from its own constructor.
    virtual void calculateFitness() = 0;
    void nastavFitness(double f) { fitness_ = f; }

private:
    int32_t depth_ = 0;
    double fitness_ = 0;
    const TNode* parent_ = nullptr;
};

// Enough for every thin path through a chain of the length edge processing hands over
// (about 20 pixels) and small enough that a node list never weighs more than a few MB.
inline constexpr int64_t GmaxUzlu = int64_t(1) << 16;

class TGraf {
public:
    // The graph owns every node it ever holds, the initial one included.
    //   afifo: take the oldest waiting node (breadth first), else the newest (depth first);
    //   aMaxDepth: nodes at this depth or deeper are not expanded (≤ 0: no limit);
    //   aMaxUzlu: once the expansions after the first have made this many nodes, the
    //             waiting nodes become leaves as they are (≤ 0: no bound). The initial
    //             node's children are always made: they are the problem itself.
    TGraf(std::unique_ptr<TNode> aInitialNode, bool afifo, int32_t aMaxDepth, int64_t aMaxUzlu = GmaxUzlu);
    TGraf(const TGraf&) = delete;
    TGraf& operator=(const TGraf&) = delete;

    // Runs the search and returns the best leaf: the first leaf met, replaced only by a
    // later one of strictly greater fitness; null when there is none. The node stays
    // owned by the graph.
    const TNode* process();
    const TNode* getBestNode() const { return bestNode_; }

    // Nodes made by expansions so far.
    int64_t pocetVytvorenych() const { return vytvoreno_; }
    // Whether the bound cut the last search short.
    bool prerusena() const { return prerusena_; }

private:
    std::deque<std::unique_ptr<TNode>> nodeToExpand_;
    std::vector<std::unique_ptr<TNode>> expandedNodes_; // the leaves, in the order met
    std::vector<std::unique_ptr<TNode>> garbage_;       // expanded nodes, kept for their children
    bool fifo_;
    int32_t maxDepth_;
    int64_t maxUzlu_;
    int64_t vytvoreno_ = 0;
    bool prerusena_ = false;
    const TNode* bestNode_ = nullptr;
};

} // namespace fravo
