#pragma once

// What the .cpp file of nearly every component needs.

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"
#include "engine/markup/Attributes.h"
#include "engine/markup/Instantiate.h"
#include "engine/markup/Registry.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
