#ifndef YRATELEGRAMS_GLOBAL_H
#define YRATELEGRAMS_GLOBAL_H

#include <QtCore/qglobal.h>

// The library is built with hidden visibility: only what carries this macro is exported.
#if defined(YRATELEGRAMS_BUILD)
#define YRATELEGRAMS_EXPORT Q_DECL_EXPORT
#else
#define YRATELEGRAMS_EXPORT Q_DECL_IMPORT
#endif

#endif
