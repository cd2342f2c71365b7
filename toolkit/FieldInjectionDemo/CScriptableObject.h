#pragma once

namespace TarnGames::Tools::FieldInjection::Demo {

// A data asset: plain data that the editor's asset menu creates and scenes refer to.
struct CScriptableObject {
    int testValue = 0;
};

}  // namespace TarnGames::Tools::FieldInjection::Demo
