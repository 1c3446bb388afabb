# Reads a DXF file with ezdxf and prints what the DXF export test checks, as
# JSON: the layer table's names, the LINE count per layer, the bounds of every
# coordinate, and the TEXT entities with their layer, height and string.
import json
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
lines = {}
texts = []
xs, ys = [], []
for e in doc.modelspace():
    if e.dxftype() == "LINE":
        lines[e.dxf.layer] = lines.get(e.dxf.layer, 0) + 1
        for p in (e.dxf.start, e.dxf.end):
            xs.append(p.x)
            ys.append(p.y)
    elif e.dxftype() == "TEXT":
        texts.append({"layer": e.dxf.layer, "height": e.dxf.height, "text": e.dxf.text})
        xs.append(e.dxf.insert.x)
        ys.append(e.dxf.insert.y)
print(json.dumps({
    "entities": len(doc.modelspace()),
    "lines": lines,
    "texts": texts,
    "bounds": [min(xs or [0]), min(ys or [0]), max(xs or [0]), max(ys or [0])],
}))
