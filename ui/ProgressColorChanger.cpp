/*
 * Applies one colour to up to three images; a bar may lack any of them.
 */
#include "ui/ProgressColorChanger.h"

#include "engine/ui/Image.h"

void ProgressColorChanger::SetColor(engine::Color color) {
    for (engine::Image* image : {_progressFillImage.get(), _progressPositionIndicator.get(),
                                 _progressPositionSecondaryIndicator.get()})
        if (image) image->SetColor(color);
}
