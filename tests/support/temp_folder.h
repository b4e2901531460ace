#pragma once

#include "platform/temp_folder.h"
