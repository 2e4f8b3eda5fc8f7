#pragma once

/// Stands for a call into a feature that is not built yet. It does nothing.
#define PENDING(operation) static_cast<void>("" operation)
