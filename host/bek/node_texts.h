// The flags and the blocks of texts of a host node (AddProperty_TELO_Flag, AddProperty_TELO_Json2), kept
// in one heap block: a node of a placed copy holds a block of two texts for each copy that has it as its
// origin node, and the module reads them back at every modify. Kept as trees of strings they lay in five
// heap blocks that a read touched one after another; in one block they take about a third of the memory
// and a read touches one or two cache lines. The texts never change in place: a change makes the block
// anew, as changes are few (a block given and one taken per regeneration) and reads many.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace host::bek {

class NodeTexts {
    // A text pair (flag key and value, or block text name and value) as places in the texts.
    struct Span {
        std::uint32_t name = 0, nameLength = 0, value = 0, valueLength = 0;
    };
    // A block: its key as a place in the texts, and its pairs as a run of the block pairs.
    struct BlockSpan {
        std::uint32_t key = 0, keyLength = 0, first = 0, count = 0;
    };

public:
    using Map = std::map<std::string, std::string>;
    using Pair = std::pair<std::string_view, std::string_view>;

    // Text pairs in ascending order of name, as a std::map of the same texts would iterate them. A view:
    // it holds as long as the node's texts are unchanged.
    class Texts {
    public:
        class const_iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Pair;
            using difference_type = std::ptrdiff_t;
            using reference = Pair;
            using pointer = const Pair*;
            const_iterator() = default;
            const_iterator(const Span* span, const char* texts) : m_span(span), m_texts(texts) {}
            Pair operator*() const { return {text(m_span->name, m_span->nameLength), text(m_span->value, m_span->valueLength)}; }
            // The pair lies in the iterator until it moves on.
            pointer operator->() const {
                m_pair = **this;
                return &m_pair;
            }
            const_iterator& operator++() {
                ++m_span;
                return *this;
            }
            const_iterator operator++(int) {
                const_iterator old = *this;
                ++m_span;
                return old;
            }
            friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_span == b.m_span; }

        private:
            std::string_view text(std::uint32_t at, std::uint32_t length) const { return {m_texts + at, length}; }
            const Span* m_span = nullptr;
            const char* m_texts = nullptr;
            mutable Pair m_pair;
        };
        using iterator = const_iterator;

        Texts() : m_spans(nullptr), m_count(0), m_texts(nullptr) {}
        Texts(const Span* spans, std::uint32_t count, const char* texts) : m_spans(spans), m_count(count), m_texts(texts) {}
        const_iterator begin() const { return {m_spans, m_texts}; }
        const_iterator end() const { return {m_spans + m_count, m_texts}; }
        std::size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        const_iterator find(std::string_view name) const;
        bool contains(std::string_view name) const { return find(name) != end(); }
        std::size_t count(std::string_view name) const { return contains(name) ? 1 : 0; }
        // The value of the name; std::out_of_range when there is none, as a map's at().
        std::string_view at(std::string_view name) const;

        friend bool operator==(const Texts& a, const Map& b);

    private:
        // No default member initializers: Blocks makes Texts before NodeTexts is complete.
        const Span* m_spans;
        std::uint32_t m_count;
        const char* m_texts;
    };

    // The blocks in ascending order of key, each as (key, its texts). A view, as Texts.
    class Blocks {
    public:
        using Block = std::pair<std::string_view, Texts>;
        class const_iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Block;
            using difference_type = std::ptrdiff_t;
            using reference = Block;
            using pointer = const Block*;
            const_iterator() = default;
            const_iterator(const BlockSpan* block, const Span* pairs, const char* texts)
                : m_block(block), m_pairs(pairs), m_texts(texts) {}
            Block operator*() const {
                return {std::string_view(m_texts + m_block->key, m_block->keyLength),
                        Texts(m_pairs + m_block->first, m_block->count, m_texts)};
            }
            // The block lies in the iterator until it moves on.
            pointer operator->() const {
                m_current = **this;
                return &m_current;
            }
            const_iterator& operator++() {
                ++m_block;
                return *this;
            }
            const_iterator operator++(int) {
                const_iterator old = *this;
                ++m_block;
                return old;
            }
            friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_block == b.m_block; }

        private:
            const BlockSpan* m_block = nullptr;
            const Span* m_pairs = nullptr;
            const char* m_texts = nullptr;
            mutable Block m_current;
        };
        using iterator = const_iterator;

        Blocks() = default;
        Blocks(const BlockSpan* blocks, std::uint32_t count, const Span* pairs, const char* texts)
            : m_blocks(blocks), m_count(count), m_pairs(pairs), m_texts(texts) {}
        const_iterator begin() const { return {m_blocks, m_pairs, m_texts}; }
        const_iterator end() const { return {m_blocks + m_count, m_pairs, m_texts}; }
        std::size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        const_iterator find(std::string_view key) const;
        bool contains(std::string_view key) const { return find(key) != end(); }
        // The texts of the key; std::out_of_range when there is none.
        Texts at(std::string_view key) const;

    private:
        const BlockSpan* m_blocks = nullptr;
        std::uint32_t m_count = 0;
        const Span* m_pairs = nullptr;
        const char* m_texts = nullptr;
    };

    NodeTexts() = default;
    NodeTexts(const NodeTexts& other);
    NodeTexts& operator=(const NodeTexts& other);
    NodeTexts(NodeTexts&&) noexcept = default;
    NodeTexts& operator=(NodeTexts&&) noexcept = default;

    Texts flags() const;
    Blocks blocks() const;
    bool empty() const { return !m_data; }

    // The flag's value, replacing the one it had.
    void setFlag(std::string_view key, std::string_view value);
    // Every flag, replacing those there were.
    void setFlags(const Map& flags);
    // The block's texts, replacing the block of that key when there is one. Of two pairs of one name the
    // later counts, as assigning them to a map one after the other would.
    void setBlock(std::string_view key, std::initializer_list<Pair> pairs);
    void setBlock(std::string_view key, const Map& pairs);
    // Removes the block of the key; false when there is none.
    bool eraseBlock(std::string_view key);

private:
    struct Header {
        std::uint32_t flags = 0, blocks = 0, pairs = 0, textBytes = 0;
    };
    struct Builder;
    template <class Pairs> void putBlock(std::string_view key, const Pairs& pairs);
    const Header* header() const { return reinterpret_cast<const Header*>(m_data.get()); }
    const Span* flagSpans() const { return reinterpret_cast<const Span*>(header() + 1); }
    const BlockSpan* blockSpans() const { return reinterpret_cast<const BlockSpan*>(flagSpans() + header()->flags); }
    const Span* pairSpans() const { return reinterpret_cast<const Span*>(blockSpans() + header()->blocks); }
    const char* texts() const { return reinterpret_cast<const char*>(pairSpans() + header()->pairs); }
    static std::size_t sizeOf(const Header& counts); // the size of the block the counts describe

    // Header, flag spans, block spans, block pair spans, then the texts back to back; null for no texts. An
    // array of bytes, in which the header and spans begin to exist as they are written.
    std::unique_ptr<std::byte[]> m_data;
};

} // namespace host::bek
