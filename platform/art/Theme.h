#pragma once

// The whole vocabulary, for the files of the catalogue.

#include "art/Catalogue.h"
#include "art/paint/Reels.h"
#include "art/paint/Scenery.h"
#include "art/paint/Widgets.h"
