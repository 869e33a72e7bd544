/*
 * Keeps a node's flags and keyed blocks of texts in one heap block and lays out a new one at each
 * change. Reads go through views that search the sorted spans and point into that block. A change
 * loads views of the present texts into one shared builder, edits its lists, and swaps in the
 * freshly built block last, as the builder's views still point into the old one. The edits keep
 * names and keys ascending, since the binary searches here rely on it. Views taken before a change
 * are void after it.
 */
#include "bek/node_texts.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

namespace host::bek {

namespace {

// One search for both span types: nameOf turns a span's offsets into its text. The result is the
// first span not less than the name, or last.
template <class Spans, class NameOf>
auto lowerBound(Spans first, Spans last, std::string_view name, NameOf nameOf) {
    return std::lower_bound(first, last, name, [&](const auto& span, std::string_view n) { return nameOf(span) < n; });
}

} // namespace

NodeTexts::Texts::const_iterator NodeTexts::Texts::find(std::string_view name) const {
    const Span* last = m_spans + m_count;
    const Span* it = lowerBound(m_spans, last, name, [&](const Span& s) {
        return std::string_view(m_texts + s.name, s.nameLength);
    });
    // The search stops at the first name not below the wanted one: with "a" and "c" held, "b"
    // lands on "c", so equality is still to be tested.
    if (it != last && std::string_view(m_texts + it->name, it->nameLength) == name) return {it, m_texts};
    return end();
}

std::string_view NodeTexts::Texts::at(std::string_view name) const {
    const const_iterator it = find(name);
    if (it == end()) throw std::out_of_range("no node text " + std::string(name));
    // The view points into the node's block, not into the iterator, so it outlives this call but
    // not the next change of the node.
    return it->second;
}

bool operator==(const NodeTexts::Texts& a, const NodeTexts::Map& b) {
    // Both sides ascend by name, so comparing in step is enough. The sizes come first, as
    // std::equal would otherwise run past the end of a shorter map.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && x.second == y.second;
           });
}

NodeTexts::Blocks::const_iterator NodeTexts::Blocks::find(std::string_view key) const {
    const BlockSpan* last = m_blocks + m_count;
    const BlockSpan* it = lowerBound(m_blocks, last, key, [&](const BlockSpan& b) {
        return std::string_view(m_texts + b.key, b.keyLength);
    });
    if (it != last && std::string_view(m_texts + it->key, it->keyLength) == key) return {it, m_pairs, m_texts};
    return end();
}

NodeTexts::Texts NodeTexts::Blocks::at(std::string_view key) const {
    const const_iterator it = find(key);
    if (it == end()) throw std::out_of_range("no node block " + std::string(key));
    return it->second;
}

// The texts to be, as views into the old block and the caller's texts, until they are laid out in a new one.
struct NodeTexts::Builder {
    // The run is held by index, which stays right when `pairs` grows and moves.
    struct Block {
        std::string_view key;
        std::size_t first = 0, count = 0; // in `pairs`
    };
    std::vector<Pair> flags;  // ascending name
    std::vector<Block> blocks; // ascending key
    std::vector<Pair> pairs;   // of each block, a run in ascending name (the runs in any order)

    // The builder holding the texts as they are, so that a change makes no lists of its own (the host
    // model is used from one thread, as its state is one).
    static Builder& of(const NodeTexts& texts) {
        // Clearing keeps the vectors' capacity for the next change. The next call, for whichever
        // node, overwrites what an earlier reference shows.
        static Builder builder;
        builder.flags.clear();
        builder.blocks.clear();
        builder.pairs.clear();
        for (const Pair& flag : texts.flags()) builder.flags.push_back(flag);
        for (const auto& [key, block] : texts.blocks()) {
            // The start of the run is taken before its pairs are appended: blocks of two and three
            // pairs start at 0 and 2.
            builder.blocks.push_back({key, builder.pairs.size(), block.size()});
            for (const Pair& pair : block) builder.pairs.push_back(pair);
        }
        return builder;
    }
    // The place of the key or, if absent, where it would be inserted; the caller must tell the two
    // apart.
    std::vector<Block>::iterator blockAt(std::string_view key) {
        return std::lower_bound(blocks.begin(), blocks.end(), key,
                                [](const Block& b, std::string_view k) { return b.key < k; });
    }
    // The pairs as a new run, in ascending name, the last of equal names kept.
    template <class Pairs> Block run(std::string_view key, const Pairs& given) {
        const std::size_t first = pairs.size();
        for (const auto& [name, value] : given) {
            // Sorted by insertion, which keeps equal names in their order: a block has a few texts.
            std::size_t at = pairs.size();
            pairs.emplace_back(name, value);
            // The strict comparison leaves a later equal name behind the earlier one, and the
            // bound keeps the pair out of the preceding run.
            for (; at > first && pairs[at - 1].first > pairs[at].first; --at) std::swap(pairs[at - 1], pairs[at]);
        }
        std::size_t kept = first;
        // Given (a,1), (b,2), (a,3), the sorted run is (a,1), (a,3), (b,2); (a,3) overwrites (a,1)
        // and two pairs are kept. The test on first stops a comparison with the last pair of
        // another run.
        for (std::size_t i = first; i < pairs.size(); ++i) {
            if (kept > first && pairs[kept - 1].first == pairs[i].first)
                pairs[kept - 1] = pairs[i];
            else
                pairs[kept++] = pairs[i];
        }
        pairs.resize(kept);
        return {key, first, kept - first};
    }
    template <class Pairs> void putBlock(std::string_view key, const Pairs& given) {
        const Block block = run(key, given);
        const auto it = blockAt(key);
        // A replaced block's old run stays in `pairs` with nothing referring to it; build()
        // reaches pairs through the blocks and so leaves it out.
        if (it != blocks.end() && it->key == key)
            *it = block;
        else
            blocks.insert(it, block);
    }

    // The texts laid out in one block; null when there are none.
    std::unique_ptr<std::byte[]> build() const {
        // A block without pairs still counts as present and gets storage.
        if (flags.empty() && blocks.empty()) return nullptr;
        std::size_t textBytes = 0, pairCount = 0;
        for (const Pair& flag : flags) textBytes += flag.first.size() + flag.second.size();
        for (const Block& block : blocks) {
            textBytes += block.key.size();
            // Summed over the blocks, because pairs.size() may include abandoned runs.
            pairCount += block.count;
            for (std::size_t i = block.first; i < block.first + block.count; ++i)
                textBytes += pairs[i].first.size() + pairs[i].second.size();
        }
        // Places and lengths are 32-bit, and this bound on the total covers them all. The throw
        // comes before the node's data is replaced, so the node keeps its texts.
        if (textBytes > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("node texts too long");
        const Header counts{static_cast<std::uint32_t>(flags.size()), static_cast<std::uint32_t>(blocks.size()),
                            static_cast<std::uint32_t>(pairCount), static_cast<std::uint32_t>(textBytes)};
        std::unique_ptr<std::byte[]> data(new std::byte[sizeOf(counts)]);
        auto* header = reinterpret_cast<Header*>(data.get());
        *header = counts;
        // The order must match the accessors in the header and sizeOf(). Spans precede the texts
        // so that they stay aligned whatever the text lengths.
        auto* flagSpans = reinterpret_cast<Span*>(header + 1);
        auto* blockSpans = reinterpret_cast<BlockSpan*>(flagSpans + flags.size());
        auto* pairSpans = reinterpret_cast<Span*>(blockSpans + blocks.size());
        char* texts = reinterpret_cast<char*>(pairSpans + pairCount);
        std::uint32_t at = 0;
        // Appends a text and records where it went: the flag ("a", "xy") put first gets name 0,
        // length 1 and value 1, length 2.
        auto put = [&](std::string_view text, std::uint32_t& place, std::uint32_t& length) {
            std::memcpy(texts + at, text.data(), text.size());
            place = at;
            length = static_cast<std::uint32_t>(text.size());
            at += length;
        };
        auto putPair = [&](const Pair& pair, Span& span) {
            put(pair.first, span.name, span.nameLength);
            put(pair.second, span.value, span.valueLength);
        };
        for (std::size_t i = 0; i < flags.size(); ++i) putPair(flags[i], flagSpans[i]);
        // Runs are renumbered in key order. If "p" had two pairs and "q" one, a new run of three
        // for "p" starts at 3 in `pairs`, but is laid out at 0, with "q" at 3.
        std::uint32_t nextPair = 0;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            BlockSpan& span = blockSpans[b];
            put(blocks[b].key, span.key, span.keyLength);
            span.first = nextPair;
            span.count = static_cast<std::uint32_t>(blocks[b].count);
            for (std::size_t i = blocks[b].first; i < blocks[b].first + blocks[b].count; ++i)
                putPair(pairs[i], pairSpans[nextPair++]);
        }
        return data;
    }
};

std::size_t NodeTexts::sizeOf(const Header& h) {
    // Widened before adding, so that the sum of flags and pairs cannot wrap in 32 bits. One flag,
    // one block, two pairs and 10 text bytes take 16 + 48 + 16 + 10 = 90 bytes.
    return sizeof(Header) + sizeof(Span) * (std::size_t{h.flags} + h.pairs) + sizeof(BlockSpan) * std::size_t{h.blocks} +
           h.textBytes;
}

NodeTexts::NodeTexts(const NodeTexts& other) {
    if (!other.m_data) return;
    const std::size_t n = sizeOf(*other.header());
    m_data.reset(new std::byte[n]);
    // A plain byte copy is enough, as the spans hold offsets into the texts and no pointers.
    std::memcpy(m_data.get(), other.m_data.get(), n);
}

NodeTexts& NodeTexts::operator=(const NodeTexts& other) {
    // The copy is complete before the old block is released, so a failed allocation leaves this
    // node unchanged.
    if (this != &other) *this = NodeTexts(other);
    return *this;
}

NodeTexts::Texts NodeTexts::flags() const {
    if (!m_data) return {};
    return {flagSpans(), header()->flags, texts()};
}

NodeTexts::Blocks NodeTexts::blocks() const {
    if (!m_data) return {};
    return {blockSpans(), header()->blocks, pairSpans(), texts()};
}

void NodeTexts::setFlag(std::string_view key, std::string_view value) {
    Builder& b = Builder::of(*this);
    const auto it = std::lower_bound(b.flags.begin(), b.flags.end(), key,
                                     [](const Pair& f, std::string_view k) { return f.first < k; });
    if (it != b.flags.end() && it->first == key)
        it->second = value;
    else
        b.flags.insert(it, Pair(key, value));
    // The old block is freed after the new one is built, so key and value may themselves be views
    // of this node's texts.
    m_data = b.build();
}

void NodeTexts::setFlags(const Map& flags) {
    Builder& b = Builder::of(*this);
    b.flags.clear();
    // The map iterates in ascending order, so appending keeps the flags sorted. The blocks loaded
    // by the builder are carried over.
    for (const auto& [key, value] : flags) b.flags.emplace_back(key, value);
    m_data = b.build();
}

template <class Pairs> void NodeTexts::putBlock(std::string_view key, const Pairs& pairs) {
    Builder& b = Builder::of(*this);
    b.putBlock(key, pairs);
    m_data = b.build();
}

void NodeTexts::setBlock(std::string_view key, std::initializer_list<Pair> pairs) { putBlock(key, pairs); }

void NodeTexts::setBlock(std::string_view key, const Map& pairs) { putBlock(key, pairs); }

bool NodeTexts::eraseBlock(std::string_view key) {
    // Without this test blockAt() could give a neighbouring block or the end, and the erase would
    // hit that. It also spares a rebuild when there is nothing to remove.
    if (!blocks().contains(key)) return false;
    Builder& b = Builder::of(*this);
    b.blocks.erase(b.blockAt(key));
    m_data = b.build();
    return true;
}

} // namespace host::bek
