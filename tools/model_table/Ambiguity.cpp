#include "tools/model_table/Ambiguity.h"

#include <algorithm>
#include <map>

#include "tools/model_table/Drawings.h"
#include "tools/model_table/Lists.h"

namespace blockwright::model_table {
namespace {

constexpr int MostSearchSteps = 3000;

/// Pieces inside the space are numbered from 1; everything outside it is this one, which is empty.
constexpr int Outside = 0;

/// By piece number, what the search has settled so far.
enum class Content : std::uint8_t { Open, Empty, Filled };
using Contents = std::vector<Content>;

/// A side of a facet, with the pieces that stand around it like the pages of a book.
struct Hinge {
    Segment Line;
    std::vector<int> Pieces;
    /// The fillings that make no edge here: none, all, or one side of a plane. Bit i is piece i.
    std::vector<unsigned> SmoothFillings;

    /// The pieces that have this content, as the bits of a filling.
    unsigned Having(Content content, const Contents& contents) const {
        unsigned bits = 0;
        for (std::size_t i = 0; i < Pieces.size(); ++i) bits |= unsigned{contents[Pieces[i]] == content} << i;
        return bits;
    }

    bool MayBeAnEdge(const Contents& contents) const {
        return Having(Content::Open, contents) != 0 ||
               !Contains(SmoothFillings, Having(Content::Filled, contents));
    }
};

std::vector<unsigned> SmoothFillings(const std::vector<Piece>& pieces) {
    const unsigned all = (1u << pieces.size()) - 1;
    std::vector<unsigned> fillings{0, all};
    for (Piece plane = 1; plane != 0; plane <<= 1) {
        unsigned inFront = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) inFront |= unsigned{(pieces[i] & plane) != 0} << i;
        if (!Contains(fillings, inFront)) fillings.insert(fillings.end(), {inFront, all - inFront});
    }
    return fillings;
}

/// True when the hinge, seen along the axis, runs along the stroke. Either may be the longer one.
bool Overlaps(const Segment& hinge, const Stroke& stroke, int axis) {
    const Segment seen = Flattened(hinge, axis);
    if (Cross(seen.Span(), stroke.Line.Span()) != Point{} || seen.From == seen.To) return false;
    if (Cross(seen.Span(), stroke.Line.From - seen.From) != Point{}) return false;
    const auto [low, high] = std::minmax(seen.From, seen.To);
    return low < stroke.Line.To && stroke.Line.From < high;
}

std::vector<Plane> PlanesOfLines(const Drawings& drawings) {
    std::vector<Plane> planes;
    for (const int axis : Axes) {
        for (const Stroke& stroke : drawings[axis]) {
            planes.push_back(Plane::Through(stroke.Line.From, Cross(stroke.Line.Span(), Along(axis))));
        }
    }
    return planes;
}

/// Looks for a second solid with the same drawings. It fills and empties pieces by two rules: there is no
/// edge where a view shows no line, and every line needs an edge.
class RivalSearch {
public:
    RivalSearch(const Drawings& drawings, const Dissection& dissection)
        : drawings_(drawings), dissection_(dissection) {
        for (const auto& [line, pieces] : PiecesAroundLines()) AddHinge(line, pieces);
    }

    bool FindsExactlyOneSolid() {
        Contents contents(numbers_.size() + 1, Content::Open);
        contents[Outside] = Content::Empty;
        Search(std::move(contents));
        return solidsFound_ == 1 && steps_ <= MostSearchSteps;
    }

private:
    std::map<Segment, std::vector<Piece>> PiecesAroundLines() const {
        std::map<Segment, std::vector<Piece>> around;
        for (const Facet& facet : dissection_.Facets) {
            for (std::size_t i = 0; i < facet.Corners.size(); ++i) {
                std::vector<Piece>& pieces = around[std::min(facet.Side(i), facet.Side(i).Reversed())];
                for (const Piece piece : {facet.Behind, facet.InFront}) {
                    if (!Contains(pieces, piece)) pieces.push_back(piece);
                }
            }
        }
        return around;
    }

    int NumberOf(Piece piece) {
        if (!inSpace_.Admits(piece)) return Outside;
        return numbers_.try_emplace(piece, static_cast<int>(numbers_.size()) + 1).first->second;
    }

    void AddHinge(const Segment& line, const std::vector<Piece>& pieces) {
        Hinge hinge{line, {}, SmoothFillings(pieces)};
        for (const Piece piece : pieces) hinge.Pieces.push_back(NumberOf(piece));

        std::vector<const Stroke*> strokes;
        for (const int axis : Axes) {
            const std::size_t before = strokes.size();
            for (const Stroke& stroke : drawings_[axis]) {
                if (Overlaps(line, stroke, axis)) strokes.push_back(&stroke);
            }
            const bool seenEndOn = Flattened(line.Span(), axis) == Point{};
            if (strokes.size() == before && !seenEndOn) return undrawn_.push_back(hinge);
        }
        for (const Stroke* stroke : strokes) hingesOfStrokes_[stroke].push_back(hinge);
    }

    /// Settles the pieces on which all remaining smooth fillings agree. False when none remains.
    static bool KeepSmooth(const Hinge& hinge, Contents& contents) {
        const unsigned filled = hinge.Having(Content::Filled, contents);
        const unsigned empty = hinge.Having(Content::Empty, contents);
        unsigned mayBeFilled = 0;
        unsigned mayBeEmpty = 0;
        for (const unsigned filling : hinge.SmoothFillings) {
            if ((filling & filled) != filled || (filling & empty) != 0) continue;
            mayBeFilled |= filling;
            mayBeEmpty |= ~filling;
        }
        if (mayBeEmpty == 0) return false;
        for (std::size_t i = 0; i < hinge.Pieces.size(); ++i) {
            if (!(mayBeFilled >> i & 1)) contents[hinge.Pieces[i]] = Content::Empty;
            if (!(mayBeEmpty >> i & 1)) contents[hinge.Pieces[i]] = Content::Filled;
        }
        return true;
    }

    /// Settles all that follows from the two rules. False when they cannot be kept.
    bool Deduce(Contents& contents) const {
        for (Contents before; before != contents;) {
            before = contents;
            for (const Hinge& hinge : undrawn_) {
                if (!KeepSmooth(hinge, contents)) return false;
            }
        }
        const auto mayBeAnEdge = [&](const Hinge& hinge) { return hinge.MayBeAnEdge(contents); };
        return std::ranges::all_of(hingesOfStrokes_, [&](const auto& stroke) {
            return std::ranges::any_of(stroke.second, mayBeAnEdge);
        });
    }

    bool HasTheDrawings(const Contents& contents) {
        const Surface surface =
            SurfaceOf(dissection_, [&](Piece piece) { return contents[NumberOf(piece)] == Content::Filled; });
        return surface.HasCornersOnGrid(HalfCell) && Draw(surface) == drawings_;
    }

    void Search(Contents contents) {
        if (solidsFound_ > 1 || ++steps_ > MostSearchSteps || !Deduce(contents)) return;
        const auto open = std::ranges::find(contents, Content::Open);
        if (open == contents.end()) {
            solidsFound_ += HasTheDrawings(contents);
            return;
        }
        for (const Content guess : {Content::Empty, Content::Filled}) {
            *open = guess;
            Search(contents);
        }
    }

    const Drawings& drawings_;
    const Dissection& dissection_;
    const PieceFilter inSpace_ = dissection_.Behind(SpaceWalls());
    std::map<Piece, int> numbers_;
    std::vector<Hinge> undrawn_;
    std::map<const Stroke*, std::vector<Hinge>> hingesOfStrokes_;
    int solidsFound_ = 0;
    int steps_ = 0;
};

}  // namespace

bool DrawingsPinDown(const Surface& surface) {
    const Drawings drawings = Draw(surface);
    const std::optional<Dissection> dissection = Dissect(PlanesOfLines(drawings));
    return dissection && RivalSearch{drawings, *dissection}.FindsExactlyOneSolid();
}

}  // namespace blockwright::model_table
