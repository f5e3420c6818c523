#pragma once

// The studio's whole family of short verbs over the engine, for scenes
// written on them.
#include "toolkit/vok/vok_action_effects.h"
#include "toolkit/vok/vok_actions.h"
#include "toolkit/vok/vok_button.h"
#include "toolkit/vok/vok_button_image.h"
#include "toolkit/vok/vok_calls.h"
#include "toolkit/vok/vok_eases.h"
#include "toolkit/vok/vok_image.h"
#include "toolkit/vok/vok_layer.h"
#include "toolkit/vok/vok_lists.h"
#include "toolkit/vok/vok_navigation.h"
#include "toolkit/vok/vok_progress.h"
#include "toolkit/vok/vok_resources.h"
#include "toolkit/vok/vok_sound.h"
#include "toolkit/vok/vok_timer.h"
