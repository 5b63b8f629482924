// Picture boxes.
#include "kinds.h"

namespace kinds {

void AddImageKinds(KindTable& table)
{
    table["TImage"] = {
        "ui/images.h",
        Attach::Control,
        false,
        false,
        ControlSettings({{"Picture", kPicture}, {"Stretch", kBoolean}, {"Center", kBoolean}}),
        ControlEvents({})};
}

} // namespace kinds
