/*
 * Each accessor hands Read a pointer to its own field, so the instance lookup and the case of no
 * provider are handled in one place.
 */
#include "util/MaterialProvider.h"

#include "engine/core/Log.h"

engine::MaterialPtr MaterialProvider::PieceDefaultMaterial() {
    return Read(&MaterialProvider::_pieceDefaultMaterial);
}

engine::MaterialPtr MaterialProvider::PieceBurnedMaterial() {
    return Read(&MaterialProvider::_pieceBurnedMaterial);
}

engine::MaterialPtr MaterialProvider::PieceMissedMaterial() {
    return Read(&MaterialProvider::_pieceMissedMaterial);
}

engine::MaterialPtr MaterialProvider::Read(engine::MaterialPtr MaterialProvider::*which) {
    MaterialProvider* provider = Instance();
    if (!provider) {
        engine::Log::Error("MaterialProvider: no provider in the scene");
        return nullptr;
    }
    // This may be null when the field was not set, and nothing is logged then.
    return provider->*which;
}
