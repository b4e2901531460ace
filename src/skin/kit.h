#pragma once

// All that a layout is made from. A <name>_layout.cpp includes this and says `using namespace
// skin`.

#include "skin/boxes.h"
#include "skin/controls.h"
#include "skin/labels.h"
#include "skin/money_display.h"
#include "skin/pictures.h"
#include "skin/radar_chart.h"
#include "skin/record_card.h"
#include "skin/stepper.h"
#include "skin/surfaces.h"
