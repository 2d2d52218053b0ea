// The program's resource module and lookups by id.
#pragma once

#include "platform/framework/resource_types.h"

namespace platform {

// Makes `module` the resource module that lookups search; returns the previous
// one. A program registers its module once, during static initialisation.
const ResourceModule* SetResourceModule(const ResourceModule* module);

const DialogTemplate* FindDialogTemplate(int id);
const MenuTemplate* FindMenuTemplate(int id);
const BinaryResource* FindIconResource(int id);
const BinaryResource* FindBitmapResource(int id);

// Registers a resource module when constructed; meant for one object with
// static storage in the program's resource data.
class ResourceModuleRegistration {
public:
    explicit ResourceModuleRegistration(const ResourceModule& module) {
        SetResourceModule(&module);
    }
};

}  // namespace platform
