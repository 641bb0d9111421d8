#pragma once
// AllData: the console state and message codec. Its operations are static and
// grouped by job into the classes it inherits from, one header each, so that
// `AllData::buildFrame`, `AllData::levelText` ... read as one vocabulary.

#include "frame.h"
#include "store.h"
#include "framebuilder.h"
#include "dumpcodec.h"
#include "scenecodec.h"
#include "storedefaults.h"
#include "valuetext.h"
#include "widgethelpers.h"

#include <QObject>

class AllData : public QObject,
                public FrameAssembly,
                public FrameBuilder,
                public DumpCodec,
                public SceneCodec,
                public StoreDefaults,
                public ValueText,
                public WidgetHelpers {
    Q_OBJECT
public:
    using QObject::QObject;
};
