/*
 * Runs the generic tree search. Waiting nodes sit in a deque, and each round takes the oldest or
 * newest one and expands it. A node with children moves to garbage_ and its children join the
 * waiting nodes; a node without children, or one at the depth limit, is stored in expandedNodes_
 * as a leaf. Once the node bound is reached, every waiting node becomes a leaf unexpanded.
 */
#include "genetic/curve_search/search_graph.h"

#include <cassert>
#include <utility>

namespace fravo {

TNode::TNode(const TNode* aParent)
    : depth_(aParent ? aParent->depth_ + 1 : 0), parent_(aParent)
{
}

TGraf::TGraf(std::unique_ptr<TNode> aInitialNode, bool afifo, int32_t aMaxDepth, int64_t aMaxUzlu)
    : fifo_(afifo), maxDepth_(aMaxDepth), maxUzlu_(aMaxUzlu)
{
    assert(aInitialNode);
    nodeToExpand_.push_back(std::move(aInitialNode));
}

const TNode* TGraf::process()
{
    std::vector<std::unique_ptr<TNode>> deti;
    bool prvni = true;
    int64_t zaklad = 0; // made by the first expansion, which the bound leaves alone
    while (!nodeToExpand_.empty()) {
        // The check comes before a node is taken, so the expansion that crosses the bound finishes
        // whole. With maxUzlu_ 4 and ten root children (zaklad 10), expansion stops once
        // vytvoreno_ reaches 14.
        if (!prvni && maxUzlu_ > 0 && vytvoreno_ - zaklad >= maxUzlu_) {
            // The waiting nodes are leaves now, in the order the search would have taken them.
            prerusena_ = true;
            while (!nodeToExpand_.empty()) {
                auto& kraj = fifo_ ? nodeToExpand_.front() : nodeToExpand_.back();
                expandedNodes_.push_back(std::move(kraj));
                if (fifo_)
                    nodeToExpand_.pop_front();
                else
                    nodeToExpand_.pop_back();
            }
            break;
        }
        std::unique_ptr<TNode> uzel;
        if (fifo_) {
            uzel = std::move(nodeToExpand_.front());
            nodeToExpand_.pop_front();
        } else {
            uzel = std::move(nodeToExpand_.back());
            nodeToExpand_.pop_back();
        }
        // A node at the depth limit counts as a leaf without being expanded.
        if (maxDepth_ > 0 && uzel->getDepth() >= maxDepth_) {
            expandedNodes_.push_back(std::move(uzel));
            continue;
        }
        deti.clear();
        uzel->expand(deti);
        if (deti.empty()) {
            expandedNodes_.push_back(std::move(uzel));
            continue;
        }
        vytvoreno_ += int64_t(deti.size());
        if (prvni)
            zaklad = vytvoreno_;
        prvni = false;
        for (auto& dite : deti)
            nodeToExpand_.push_back(std::move(dite));
        // Kept alive because each child's parent pointer refers to this node.
        garbage_.push_back(std::move(uzel));
    }

    // Because the comparison is strict, the first leaf met keeps its place on ties.
    bestNode_ = nullptr;
    for (const auto& list : expandedNodes_)
        if (!bestNode_ || list->getFitness() > bestNode_->getFitness())
            bestNode_ = list.get();
    return bestNode_;
}

} // namespace fravo
