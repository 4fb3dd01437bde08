#include "html/HtmlBidi.h"

#include <QChar>
#include <cstddef>
#include <vector>

namespace html {

namespace {

using C = BidiClass;

// The deepest explicit level (BD2: max_depth).
constexpr int kMaxDepth = 125;

bool isIsolateInitiator(C t) { return t == C::LRI || t == C::RLI || t == C::FSI; }
bool isIsolateControl(C t) { return isIsolateInitiator(t) || t == C::PDI; }
// A neutral or isolate formatting character (NI) for N1 and N2.
bool isNeutral(C t) { return t == C::B || t == C::S || t == C::WS || t == C::ON || isIsolateControl(t); }
// The strong direction a resolved type stands for in N1: EN and AN as R.
C strongOf(C t) { return t == C::L ? C::L : C::R; }
C directionOfLevel(int level) { return (level & 1) != 0 ? C::R : C::L; }

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The line as its characters: each with its place among the line's code units.
struct Characters {
    std::vector<C> classes;
    std::vector<std::uint32_t> from;
    std::vector<std::uint8_t> units;
};

Characters charactersOf(std::u16string_view line) {
    Characters out;
    out.classes.reserve(line.size());
    out.from.reserve(line.size());
    out.units.reserve(line.size());
    for (std::size_t at = 0; at < line.size();) {
        char32_t c = line[at];
        std::uint8_t units = 1;
        if (isHighSurrogate(line[at]) && at + 1 < line.size() && isLowSurrogate(line[at + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (line[at + 1] - 0xDC00);
            units = 2;
        }
        out.classes.push_back(bidiClassOf(c));
        out.from.push_back(static_cast<std::uint32_t>(at));
        out.units.push_back(units);
        at += units;
    }
    return out;
}

// One paragraph [begin, end) of the line (the last character may be its separator, B):
// the display level of each of its characters (a character X9 removes at the level of the
// one before it), and its characters' order from left to right appended to 'order'.
class Paragraph {
public:
    Paragraph(const std::vector<C>& classes, std::size_t begin, std::size_t end)
        : original_(classes.begin() + static_cast<std::ptrdiff_t>(begin),
                    classes.begin() + static_cast<std::ptrdiff_t>(end)),
          n_(end - begin),
          begin_(begin) {}

    void layOut(BaseDirection base, std::vector<std::size_t>& order) {
        levels_.assign(n_, 0);
        removed_.assign(n_, false);
        type_ = original_;
        matchIsolates();
        paragraphLevel_ = base == BaseDirection::RightToLeft                        ? 1
                          : base == BaseDirection::FirstStrong && firstStrong_ == 1 ? 1
                                                                                    : 0;
        explicitLevels();
        resolveSequences();
        lineLevels();
        reorder(order);
    }

private:
    // BD9: the matching PDI of each isolate initiator; P2 and X5c: the first strong
    // character of the paragraph and of each isolate, outside the isolates in them.
    void matchIsolates() {
        matchingPdi_.assign(n_, -1);
        isolateStrong_.assign(n_, -1);
        firstStrong_ = -1;
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < n_; ++i) {
            const C t = original_[i];
            if (isIsolateInitiator(t)) {
                open.push_back(i);
            } else if (t == C::PDI) {
                if (!open.empty()) {
                    matchingPdi_[open.back()] = static_cast<std::ptrdiff_t>(i);
                    open.pop_back();
                }
            } else if (t == C::L || t == C::R || t == C::AL) {
                std::int8_t& strong = open.empty() ? firstStrong_ : isolateStrong_[open.back()];
                if (strong < 0) strong = t == C::L ? 0 : 1;
            }
        }
    }

    // X1-X8: the explicit levels, with the directional status stack.
    void explicitLevels() {
        struct Entry {
            std::uint8_t level;
            std::int8_t override;  // -1 neutral, 0 left to right, 1 right to left
            bool isolate;
        };
        std::vector<Entry> stack;
        stack.reserve(kMaxDepth + 2);
        stack.push_back({static_cast<std::uint8_t>(paragraphLevel_), -1, false});
        int overflowIsolates = 0, overflowEmbeddings = 0, validIsolates = 0;
        const auto overridden = [this, &stack](std::size_t i) {
            if (stack.back().override >= 0) type_[i] = stack.back().override != 0 ? C::R : C::L;
        };
        for (std::size_t i = 0; i < n_; ++i) {
            const C t = original_[i];
            switch (t) {
                case C::RLE:
                case C::LRE:
                case C::RLO:
                case C::LRO: {
                    const int level = stack.back().level;
                    const int next = (t == C::RLE || t == C::RLO) ? ((level + 1) | 1) : ((level + 2) & ~1);
                    levels_[i] = static_cast<std::uint8_t>(level);
                    removed_[i] = true;
                    if (next <= kMaxDepth && overflowIsolates == 0 && overflowEmbeddings == 0) {
                        const std::int8_t override = t == C::LRO ? 0 : t == C::RLO ? 1 : -1;
                        stack.push_back({static_cast<std::uint8_t>(next), override, false});
                    } else if (overflowIsolates == 0) {
                        ++overflowEmbeddings;
                    }
                    break;
                }
                case C::RLI:
                case C::LRI:
                case C::FSI: {
                    const int level = stack.back().level;
                    levels_[i] = static_cast<std::uint8_t>(level);
                    overridden(i);
                    const bool rightToLeft = t == C::RLI || (t == C::FSI && isolateStrong_[i] == 1);
                    const int next = rightToLeft ? ((level + 1) | 1) : ((level + 2) & ~1);
                    if (next <= kMaxDepth && overflowIsolates == 0 && overflowEmbeddings == 0) {
                        ++validIsolates;
                        stack.push_back({static_cast<std::uint8_t>(next), -1, true});
                    } else {
                        ++overflowIsolates;
                    }
                    break;
                }
                case C::PDI:
                    if (overflowIsolates > 0) {
                        --overflowIsolates;
                    } else if (validIsolates > 0) {
                        overflowEmbeddings = 0;
                        while (!stack.back().isolate) stack.pop_back();
                        stack.pop_back();
                        --validIsolates;
                    }
                    levels_[i] = stack.back().level;
                    overridden(i);
                    break;
                case C::PDF:
                    if (overflowIsolates > 0) {
                    } else if (overflowEmbeddings > 0) {
                        --overflowEmbeddings;
                    } else if (!stack.back().isolate && stack.size() >= 2) {
                        stack.pop_back();
                    }
                    levels_[i] = stack.back().level;
                    removed_[i] = true;
                    break;
                case C::B:
                    levels_[i] = static_cast<std::uint8_t>(paragraphLevel_);
                    break;
                case C::BN:
                    levels_[i] = stack.back().level;
                    removed_[i] = true;
                    break;
                default:
                    levels_[i] = stack.back().level;
                    overridden(i);
                    break;
            }
        }
    }

    // X10: the isolating run sequences (BD13), each resolved by W1-W7, N1, N2, I1, I2.
    void resolveSequences() {
        std::vector<std::size_t> kept;  // the characters X9 leaves
        kept.reserve(n_);
        for (std::size_t i = 0; i < n_; ++i)
            if (!removed_[i]) kept.push_back(i);
        // The level runs, as [first, end) of 'kept'; the run each kept character begins.
        std::vector<std::size_t> runFirst, runEnd;
        std::vector<std::ptrdiff_t> runBegunBy(n_, -1);
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (k == 0 || levels_[kept[k]] != levels_[kept[k - 1]]) {
                if (k > 0) runEnd.push_back(k);
                runBegunBy[kept[k]] = static_cast<std::ptrdiff_t>(runFirst.size());
                runFirst.push_back(k);
            }
        }
        if (!kept.empty()) runEnd.push_back(kept.size());
        // sos and eos compare the embedding levels, not the levels resolved so far.
        explicit_ = levels_;
        std::vector<bool> continues(runFirst.size(), false);
        std::vector<std::size_t> sequence;
        for (std::size_t run = 0; run < runFirst.size(); ++run) {
            if (continues[run]) continue;
            sequence.clear();
            for (std::size_t at = run;;) {
                for (std::size_t k = runFirst[at]; k < runEnd[at]; ++k) sequence.push_back(k);
                const std::size_t last = kept[runEnd[at] - 1];
                if (!isIsolateInitiator(original_[last]) || matchingPdi_[last] < 0) break;
                const std::ptrdiff_t next = runBegunBy[static_cast<std::size_t>(matchingPdi_[last])];
                if (next < 0) break;
                at = static_cast<std::size_t>(next);
                continues[at] = true;
            }
            resolve(kept, sequence);
        }
    }

    // One isolating run sequence: 'sequence' holds places in 'kept'.
    void resolve(const std::vector<std::size_t>& kept, const std::vector<std::size_t>& sequence) {
        const std::size_t m = sequence.size();
        const int level = explicit_[kept[sequence.front()]];
        const std::size_t first = sequence.front(), last = sequence.back();
        const int before = first > 0 ? explicit_[kept[first - 1]] : paragraphLevel_;
        const int after = isIsolateInitiator(original_[kept[last]]) || last + 1 >= kept.size()
                              ? paragraphLevel_
                              : explicit_[kept[last + 1]];
        const C sos = directionOfLevel(std::max(level, before));
        const C eos = directionOfLevel(std::max(level, after));
        const auto at = [&](std::size_t k) -> C& { return type_[kept[sequence[k]]]; };
        // W1: a non-spacing mark takes the type of the character before it (ON after an
        // isolate initiator or PDI, sos at the start).
        for (std::size_t k = 0; k < m; ++k) {
            if (at(k) != C::NSM) continue;
            if (k == 0)
                at(k) = sos;
            else
                at(k) = isIsolateControl(at(k - 1)) ? C::ON : at(k - 1);
        }
        // W2: European digits after Arabic letters are Arabic digits. W3: AL is R.
        C strong = sos;
        for (std::size_t k = 0; k < m; ++k) {
            const C t = at(k);
            if (t == C::L || t == C::R || t == C::AL)
                strong = t;
            else if (t == C::EN && strong == C::AL)
                at(k) = C::AN;
        }
        for (std::size_t k = 0; k < m; ++k)
            if (at(k) == C::AL) at(k) = C::R;
        // W4: a single separator between two numbers of one kind joins them.
        for (std::size_t k = 1; k + 1 < m; ++k) {
            const C t = at(k), prev = at(k - 1), next = at(k + 1);
            if (t == C::ES && prev == C::EN && next == C::EN)
                at(k) = C::EN;
            else if (t == C::CS && prev == next && (prev == C::EN || prev == C::AN))
                at(k) = prev;
        }
        // W5: terminators beside European digits are digits.
        for (std::size_t k = 0; k < m;) {
            if (at(k) != C::ET) {
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < m && at(end) == C::ET) ++end;
            if ((k > 0 && at(k - 1) == C::EN) || (end < m && at(end) == C::EN))
                for (std::size_t j = k; j < end; ++j) at(j) = C::EN;
            k = end;
        }
        // W6: the other separators and terminators are neutral.
        for (std::size_t k = 0; k < m; ++k) {
            const C t = at(k);
            if (t == C::ES || t == C::ET || t == C::CS) at(k) = C::ON;
        }
        // W7: European digits after a left-to-right character are left to right.
        strong = sos;
        for (std::size_t k = 0; k < m; ++k) {
            const C t = at(k);
            if (t == C::L || t == C::R)
                strong = t;
            else if (t == C::EN && strong == C::L)
                at(k) = C::L;
        }
        // N1, N2: neutrals between strong text of one direction take it; others the
        // embedding's.
        const C embedding = directionOfLevel(level);
        for (std::size_t k = 0; k < m;) {
            if (!isNeutral(at(k))) {
                ++k;
                continue;
            }
            std::size_t end = k;
            while (end < m && isNeutral(at(end))) ++end;
            const C leading = k > 0 ? strongOf(at(k - 1)) : sos;
            const C trailing = end < m ? strongOf(at(end)) : eos;
            const C resolved = leading == trailing ? leading : embedding;
            for (std::size_t j = k; j < end; ++j) at(j) = resolved;
            k = end;
        }
        // I1, I2: the implicit levels.
        for (std::size_t k = 0; k < m; ++k) {
            std::uint8_t& l = levels_[kept[sequence[k]]];
            const C t = at(k);
            if ((l & 1) == 0) {
                if (t == C::R)
                    l = static_cast<std::uint8_t>(l + 1);
                else if (t == C::AN || t == C::EN)
                    l = static_cast<std::uint8_t>(l + 2);
            } else if (t == C::L || t == C::EN || t == C::AN) {
                l = static_cast<std::uint8_t>(l + 1);
            }
        }
    }

    // L1: separators, and the whitespace and isolate formatting characters before them and
    // at the line's end, at the paragraph's level; a character X9 removed at the level of
    // the one before it.
    void lineLevels() {
        const auto resetBefore = [this](std::size_t end) {
            for (std::size_t i = end; i > 0; --i) {
                const C t = original_[i - 1];
                if (removed_[i - 1]) continue;
                if (t != C::WS && !isIsolateControl(t)) break;
                levels_[i - 1] = static_cast<std::uint8_t>(paragraphLevel_);
            }
        };
        for (std::size_t i = 0; i < n_; ++i) {
            if (original_[i] == C::S || original_[i] == C::B) {
                levels_[i] = static_cast<std::uint8_t>(paragraphLevel_);
                resetBefore(i);
            }
        }
        resetBefore(n_);
        int previous = paragraphLevel_;
        for (std::size_t i = 0; i < n_; ++i) {
            if (removed_[i])
                levels_[i] = static_cast<std::uint8_t>(previous);
            else
                previous = levels_[i];
        }
    }

    // L2: from the highest level to the lowest odd one, each run at that level or higher
    // reversed. Two characters end up the other way round exactly when the lowest level
    // from one to the other is odd: so the line is a tree of runs (each a run at its lowest
    // level, holding its characters at that level and the runs above it), each of whose
    // parts stands reversed when its level is odd. Built and read in one pass each.
    void reorder(std::vector<std::size_t>& order) {
        struct Node {
            int level;
            std::vector<std::ptrdiff_t> parts;  // a character as -1 - its place, a run as its node
        };
        std::vector<Node> nodes;
        std::vector<std::size_t> open;  // runs of rising levels
        const auto close = [&nodes, &open]() {
            const std::size_t done = open.back();
            open.pop_back();
            nodes[open.back()].parts.push_back(static_cast<std::ptrdiff_t>(done));
        };
        nodes.push_back({-1, {}});  // below every level: the line
        open.push_back(0);
        for (std::size_t i = 0; i < n_; ++i) {
            const int level = levels_[i];
            while (nodes[open.back()].level > level) {
                const std::size_t done = open.back();
                open.pop_back();
                if (nodes[open.back()].level >= level) {
                    nodes[open.back()].parts.push_back(static_cast<std::ptrdiff_t>(done));
                } else {
                    nodes.push_back({level, {static_cast<std::ptrdiff_t>(done)}});
                    open.push_back(nodes.size() - 1);
                }
            }
            if (nodes[open.back()].level < level) {
                nodes.push_back({level, {}});
                open.push_back(nodes.size() - 1);
            }
            nodes[open.back()].parts.push_back(-1 - static_cast<std::ptrdiff_t>(i));
        }
        while (open.size() > 1) close();
        // Read depth first, each odd run's parts from its last.
        struct Reading {
            std::size_t node, next;
        };
        std::vector<Reading> path{{0, 0}};
        while (!path.empty()) {
            Reading& r = path.back();
            const Node& node = nodes[r.node];
            if (r.next == node.parts.size()) {
                path.pop_back();
                continue;
            }
            const std::size_t k = node.level >= 0 && (node.level & 1) != 0 ? node.parts.size() - 1 - r.next : r.next;
            ++r.next;
            const std::ptrdiff_t part = node.parts[k];
            if (part < 0)
                order.push_back(begin_ + static_cast<std::size_t>(-1 - part));
            else
                path.push_back({static_cast<std::size_t>(part), 0});
        }
    }

    std::vector<C> original_, type_;
    std::size_t n_, begin_;
    std::vector<std::uint8_t> levels_, explicit_;
    std::vector<bool> removed_;
    std::vector<std::ptrdiff_t> matchingPdi_;
    std::vector<std::int8_t> isolateStrong_;
    std::int8_t firstStrong_ = -1;
    int paragraphLevel_ = 0;
};

}  // namespace

BidiClass bidiClassOf(char32_t c) { return static_cast<BidiClass>(QChar::direction(c)); }

bool mayReorder(std::u16string_view line, BaseDirection base) {
    if (base == BaseDirection::RightToLeft) return true;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char16_t u = line[at];
        if (u < 0x0590) continue;  // none of the types below
        char32_t c = u;
        if (isHighSurrogate(u) && at + 1 < line.size() && isLowSurrogate(line[at + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (line[at + 1] - 0xDC00);
            ++at;
        }
        const C t = bidiClassOf(c);
        if (t == C::R || t == C::AL || t == C::AN || t == C::RLE || t == C::RLO || t == C::RLI) return true;
    }
    return false;
}

std::u16string visualOrder(std::u16string_view line, BaseDirection base) {
    const Characters characters = charactersOf(line);
    std::vector<std::size_t> order;
    order.reserve(characters.classes.size());
    const std::size_t n = characters.classes.size();
    for (std::size_t begin = 0; begin < n;) {
        std::size_t end = begin;
        while (end < n && characters.classes[end] != C::B) ++end;
        if (end < n) ++end;  // the separator ends its paragraph
        Paragraph(characters.classes, begin, end).layOut(base, order);
        begin = end;
    }
    std::u16string shown;
    shown.reserve(line.size());
    for (const std::size_t k : order) shown.append(line.substr(characters.from[k], characters.units[k]));
    return shown;
}

}  // namespace html
