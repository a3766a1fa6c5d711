#include "tools/model_table/Selection.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "platform/Failure.h"
#include "tools/model_table/Appeal.h"
#include "tools/model_table/Ledger.h"
#include "tools/model_table/Lists.h"

namespace blockwright::model_table {
namespace {

constexpr int NoOfRounds = 1200;
constexpr int StepsPerRound = 50'000;

// Costs are in the points of `AppealOf`. They are whole numbers, so that every machine takes the same steps.
constexpr int Temperature = 8;
constexpr int CostOfACongruentPair = 150;
constexpr int CostOfAPairOfOneFamily = 12;
/// The first group has more entries than there are shapes so simple, yet the same form in other places soon
/// bores.
constexpr int CostOfACongruentPairOfBeginners = 60;
/// A few seams are needed to meet the figures; none should be there without need.
constexpr int CostOfASeam = 2;

constexpr int FacesOfAHexahedron = 6;
constexpr int MostSeamsToChooseFrom = 64;

bool Suits(const Shape& shape, const Slot& slot) {
    const bool isTooEasy = slot.Id.Group > 1 && PlanOfGroup(1).Admits(shape);
    return PlanOfGroup(slot.Id.Group).Admits(shape) && !isTooEasy &&
           shape.HasTJunctions == (slot.Part == Role::TJunctions) &&
           shape.HasHalfCoordinates == (slot.Part == Role::HalfCoordinates);
}

bool IsWithinLimits(const Choice& choice, const GroupPlan& plan) {
    return choice.NoOfCorners() <= plan.MostCorners &&
           choice.Of->NoOfEdges + choice.NoOfSeams() <= MostEdges &&
           choice.Of->MostEdgesAtACorner <= MostEdgesAtACorner &&
           choice.NoOfVertices() <= plan.MostVertices &&
           std::ranges::max(choice.CornersOfFace()) <= MostCornersOfAFace;
}

/// Counts models by some key.
class Census {
public:
    /// Adds (+1) or removes (-1) a model, and returns the change in the number of pairs that share a key.
    int Book(std::uint64_t key, int sign) {
        int& count = counts_[key];
        return sign > 0 ? count++ : -(--count);
    }

private:
    std::unordered_map<std::uint64_t, int> counts_;
};

/// The shapes that one slot may take.
class Candidates {
public:
    Candidates(const std::vector<Shape>& shortlist, const Slot& slot) {
        for (const Shape& shape : shortlist) {
            if (!Suits(shape, slot) || !IsWithinLimits({&shape}, PlanOfGroup(slot.Id.Group))) continue;
            all_.push_back(&shape);
            byFaces_[shape.NoOfFaces()].push_back(&shape);
            byFacesAndVolume_[{shape.NoOfFaces(), shape.Volume}].push_back(&shape);
        }
    }

    const Shape* Any(RandomSource& random) const { return Pick(all_, random); }

    /// Mostly one that counts alike in its group's figures, since few others would be taken.
    const Shape* InPlaceOf(const Shape& shape, RandomSource& random) const {
        if (Chance(55, random)) return Pick(byFacesAndVolume_.at({shape.NoOfFaces(), shape.Volume}), random);
        return Chance(50, random) ? Pick(byFaces_.at(shape.NoOfFaces()), random) : Any(random);
    }

private:
    std::vector<const Shape*> all_;
    std::map<int, std::vector<const Shape*>> byFaces_;
    std::map<std::pair<int, int>, std::vector<const Shape*>> byFacesAndVolume_;
};

class Annealer {
public:
    Annealer(const std::vector<Slot>& slots, const std::vector<Shape>& shortlist,
             const std::map<ModelId, Shape>& handMade, RandomSource& random)
        : slots_(slots), random_(random) {
        for (const auto& [id, shape] : handMade) Book({id}, {&shape}, +1);
        for (const Slot& slot : slots) {
            choices_.push_back({candidates_.emplace_back(shortlist, slot).Any(random)});
            Book(slot, choices_.back(), +1);
        }
    }

    std::vector<Choice> Run() {
        for (int round = 0; round < NoOfRounds; ++round) {
            for (int step = 0; step < StepsPerRound; ++step) {
                TryAChange(random_.IntBelow(0, std::ssize(slots_)));
                KeepIfBest();
            }
            ledger_.PressForMissedFigures();
        }
        if (best_.empty()) throw Failure("No selection met the plan's figures; try another seed");
        return best_;
    }

private:
    int Cost() const { return ledger_.Cost() + blemishes_; }

    /// Puts a model into the table (+1) or takes it out (-1).
    void Book(const Slot& slot, const Choice& choice, int sign) {
        ledger_.Book(slot, choice, sign);
        const Shape& shape = *choice.Of;
        blemishes_ +=
            sign * (CostOfASeam * choice.NoOfSeams() - slot.NoOfEntries() * AppealOf(shape, slot.Id.Group));
        if (slot.Id.Group == 1) {
            blemishes_ += CostOfACongruentPairOfBeginners * beginners_.Book(shape.Form.Fingerprint, sign);
        } else {
            blemishes_ += CostOfACongruentPair * forms_.Book(shape.Form.Fingerprint, sign) +
                          CostOfAPairOfOneFamily * families_.Book(shape.Family, sign);
        }
    }

    void ToggleASeam(Choice& choice) {
        // The simplest models of each group stay as simple as can be.
        if (choice.Of->Seams.empty() || choice.Of->NoOfFaces() <= FacesOfAHexahedron) return;
        const auto count = std::min<std::int64_t>(std::ssize(choice.Of->Seams), MostSeamsToChooseFrom);
        choice.Seams ^= std::uint64_t{1} << random_.IntBelow(0, count);
    }

    Choice Varied(Choice choice, const Candidates& candidates) {
        if (Chance(70, random_)) {
            choice = {candidates.InPlaceOf(*choice.Of, random_)};
        } else {
            ToggleASeam(choice);
        }
        while (Chance(40, random_)) ToggleASeam(choice);
        return choice;
    }

    /// How much worse a change may make things: each further `Temperature` is half as likely.
    int Leeway() {
        const int halvings = std::countr_one(static_cast<std::uint32_t>(random_.IntBelow(0, 1 << 30)));
        return Temperature * halvings + static_cast<int>(random_.IntBelow(0, Temperature));
    }

    void Replace(std::size_t slot, const Choice& choice) {
        Book(slots_[slot], choices_[slot], -1);
        choices_[slot] = choice;
        Book(slots_[slot], choice, +1);
    }

    void TryAChange(std::size_t slot) {
        const Choice before = choices_[slot];
        const Choice after = Varied(before, candidates_[slot]);
        if (!IsWithinLimits(after, PlanOfGroup(slots_[slot].Id.Group))) return;
        const int highestCost = Cost() + Leeway();
        Replace(slot, after);
        if (Cost() > highestCost) Replace(slot, before);
    }

    void KeepIfBest() {
        if (ledger_.Shortfall() > 0 || (!best_.empty() && blemishes_ >= blemishesOfBest_)) return;
        best_ = choices_;
        blemishesOfBest_ = blemishes_;
    }

    const std::vector<Slot>& slots_;
    RandomSource& random_;
    std::vector<Candidates> candidates_;
    std::vector<Choice> choices_;

    Ledger ledger_;
    Census beginners_;
    Census forms_;
    Census families_;
    int blemishes_ = 0;  ///< All costs but the ledger's.

    std::vector<Choice> best_;  ///< Of the selections so far that met every figure.
    int blemishesOfBest_ = 0;
};

}  // namespace

std::vector<Choice> Select(const std::vector<Slot>& slots, const std::vector<Shape>& shortlist,
                           const std::map<ModelId, Shape>& handMade, RandomSource& random) {
    return Annealer{slots, shortlist, handMade, random}.Run();
}

}  // namespace blockwright::model_table
