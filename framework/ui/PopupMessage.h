// PopupMessage lives beside PopupConfirm; this header keeps the one-class-one-include habit.
#pragma once

#include "framework/ui/PopupConfirm.h"
