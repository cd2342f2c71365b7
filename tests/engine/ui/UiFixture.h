#pragma once
// A portrait canvas (reference 1080 x 1920) on the harness's 540 x 960 screen: half scale, so
// canvas units are two per pixel and (0, 0) from the centre is pixel (270, 480).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace engine::testing {

// Logs every notification as "<object> <notification>".
struct PointerLog : Component,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerClickHandler,
                    IPointerEnterHandler,
                    IPointerExitHandler,
                    IBeginDragHandler,
                    IDragHandler,
                    IEndDragHandler {
    explicit PointerLog(std::vector<std::string>& log) : log(log) {}
    void Write(const char* what) { log.push_back(gameObject().name() + " " + what); }
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }
    void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }
    void OnBeginDrag(const PointerEventData&) override { Write("beginDrag"); }
    void OnDrag(const PointerEventData&) override { Write("drag"); }
    void OnEndDrag(const PointerEventData&) override { Write("endDrag"); }
    std::vector<std::string>& log;
};

// Hears only the pointer entering and leaving, as a zone does.
struct ZoneLog : Component, IPointerEnterHandler, IPointerExitHandler {
    explicit ZoneLog(std::vector<std::string>& log) : log(log) {}
    void OnPointerEnter(const PointerEventData&) override {
        log.push_back(gameObject().name() + " enter");
    }
    void OnPointerExit(const PointerEventData&) override {
        log.push_back(gameObject().name() + " exit");
    }
    std::vector<std::string>& log;
};

class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        SceneObject& root = game.scene().CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
    }

    // An image element centred at `at` (canvas units from the parent's centre).
    SceneObject& Element(const std::string& name, Vector2 at, Vector2 size,
                         SceneObject* parent = nullptr) {
        SceneObject& o =
            game.scene().CreateObject(name, &(parent ? *parent : canvas->gameObject()).transform());
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(at);
        o.AddComponent<Image>();
        return o;
    }
    // Press / move / release take one frame each, like a finger.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    EventSystem& events() { return EventSystem::Of(game.scene()); }

    Harness game;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace engine::testing
