/*
 * Registers TextBase as a component type deriving from CacheComponent.
 */
#include "framework/ui/TextBase.h"

RQ_COMPONENT(PFramework::TextBase, PFramework::CacheComponent)
