#pragma once
// The injection demo: one field of each kind the injector fills. Single fields receive the
// first match (_bFirstActiveGO: the first B on an active child); arrays and lists receive all
// matches. Arrays and lists are both std::vector here.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "toolkit/FieldInjectionDemo/B.h"
#include "toolkit/FieldInjectionDemo/CScriptableObject.h"
#include "toolkit/InjectFieldAttribute.h"

namespace engine {
class Collider;
}

namespace TarnGames::Tools::FieldInjection::Demo {

class A : public engine::Component {
  public:
    std::vector<B*> _bList;
    std::vector<B*> _bArray;
    B* _b = nullptr;
    std::vector<B*> _bListActiveGOs;
    std::vector<B*> _bArrayActiveGOs;
    B* _bFirstActiveGO = nullptr;
    engine::Collider* _collider = nullptr;
    const CScriptableObject* _scriptableObject = nullptr;
    std::vector<const CScriptableObject*> _scriptableObjectArray;
    std::vector<const CScriptableObject*> _scriptableObjectList;

    static constexpr std::array InjectedFields = {
        InjectedField::On("_bList", From::Children),
        InjectedField::On("_bArray", From::Children),
        InjectedField::On("_b", From::Children),
        InjectedField::On("_bListActiveGOs", From::Children, true),
        InjectedField::On("_bArrayActiveGOs", From::Children, true),
        InjectedField::On("_bFirstActiveGO", From::Children, true),
        InjectedField::On("_collider", From::Any),
        InjectedField::On("_scriptableObject"),
        InjectedField::On("_scriptableObjectArray"),
        InjectedField::On("_scriptableObjectList"),
    };
};

}  // namespace TarnGames::Tools::FieldInjection::Demo
