// One frame of a busy board: all 12 cells of the test level occupied (active homes paying and
// popping their coins, bombs, tools), a shot warning with its falling bomb on every cell, every
// cell burning, and every item popping in. Reports allocations per steady-state frame.
//
// The busy state is re-armed every 60 frames (one second of game time, before any warning
// lands): the re-arm starts routines and tweens, which allocate, and is left out of both the
// timing and the allocation count, which cover the frames in between.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "board/Cell.h"
#include "board/CellView.h"
#include "board/Consumable.h"
#include "board/Controllers.h"
#include "board/EventManager.h"
#include "board/LevelGrids.h"
#include "content/board/BoardTemplates.h"
#include "economy/PriceManager.h"
#include "engine/core/Scene.h"
#include "ui/UIController.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerCycle = 60;

class BusyBoard {
  public:
    BusyBoard() {
        scene_.MakeCurrent();
        engine::SceneObject& main = scene_.CreateObject("Main");
        main.AddComponent<EventManager>();
        main.AddComponent<PriceManager>();
        Controllers& accounts = main.AddComponent<Controllers>();
        accounts._player =
            &scene_.CreateObject("Player", &main.transform()).AddComponent<Controller>();
        main.AddComponent<UIController>();
        const content::BoardTemplates templates = content::RegisterBoardTemplates(scene_);
        scene_.Instantiate(*templates.testLevel);
        scene_.RunFrame(kFrame);
        LevelGrids* grids = LevelGrids::Instance();
        for (auto* side : {&grids->playerGrid, &grids->opponentGrid})
            for (const engine::Ref<Cell>& cell : *side) cells_.push_back(cell.get());
        const ConsumableType kinds[] = {ConsumableType::Home, ConsumableType::Home,
                                        ConsumableType::Bomb, ConsumableType::Tools};
        for (size_t i = 0; i < cells_.size(); ++i) {
            Consumable* item = cells_[i]->CreateConsumable(kinds[i % 4]);
            if (item->Type == ConsumableType::Home) item->Activate(accounts._player.get());
        }
        for (int i = 0; i < 120; ++i) scene_.RunFrame(kFrame);  // started, homes paying
    }

    // Warnings, fires and pop-ins on every cell, from scratch.
    void Rearm() {
        for (Cell* cell : cells_) {
            cell->StopAllRoutines();
            cell->Destroy(1);
            cell->StartRoutine(cell->FireTimer());
            cell->GetConsumable()->OnCreate();
        }
    }

    void Frame() { scene_.RunFrame(kFrame); }

    // What the name promises: twelve cells, each holding an item, burning, with its warning up.
    bool TwelveBusyCells() const {
        if (cells_.size() != 12) return false;
        for (const Cell* cell : cells_) {
            const CellView* view = cell->_view.get();
            if (!cell->GetConsumable() || !cell->_isFired || !view || !view->_warning ||
                !view->_warning->activeInHierarchy() || !view->_fire ||
                !view->_fire->activeInHierarchy())
                return false;
        }
        return true;
    }

  private:
    engine::Scene scene_;
    std::vector<Cell*> cells_;
};

void BM_BoardFrameTwelveBusyCells(benchmark::State& state) {
    BusyBoard board;
    // A whole cycle first: the scene's lists grow to their peak once (objects that a tween
    // callback shows late in the cycle join the render list then).
    board.Rearm();
    for (int i = 0; i < kFramesPerCycle; ++i) board.Frame();
    board.Rearm();
    uint64_t allocations = 0, frames = 0;
    int inCycle = 0;
    for (auto _ : state) {
        if (inCycle == kFramesPerCycle) {
            state.PauseTiming();
            board.Rearm();
            inCycle = 0;
            state.ResumeTiming();
        }
        bench::AllocationScope scope;
        board.Frame();
        allocations += scope.count();
        ++frames;
        ++inCycle;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    if (!board.TwelveBusyCells())
        state.SkipWithError("not twelve busy cells: not what this measures");
}
BENCHMARK(BM_BoardFrameTwelveBusyCells)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
