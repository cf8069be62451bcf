#!/usr/bin/env python3
"""Writes scene and template JSON the way the hand-written files look: one component a line."""
import json
import sys


def dump(v, ind=0):
    pad = "  " * ind
    if isinstance(v, dict):
        if not v:
            return "{}"
        flat = json.dumps(v, ensure_ascii=False)
        if len(flat) + len(pad) <= 110 and not any(isinstance(x, (dict, list)) and x and
                                                   any(isinstance(y, dict) for y in (x if isinstance(x, list) else x.values()))
                                                   for x in v.values()):
            return flat
        items = [pad + "  " + json.dumps(k, ensure_ascii=False) + ": " + dump(x, ind + 1) for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(v, list):
        flat = json.dumps(v, ensure_ascii=False)
        if len(flat) + len(pad) <= 110 and not any(isinstance(x, dict) and any(isinstance(y, (dict, list)) and y and any(isinstance(z, dict) for z in (y if isinstance(y, list) else y.values())) for y in x.values()) for x in v):
            return flat
        return "[\n" + ",\n".join(pad + "  " + dump(x, ind + 1) for x in v) + "\n" + pad + "]"
    return json.dumps(v, ensure_ascii=False)


for path in sys.argv[1:]:
    with open(path) as f:
        data = json.load(f)
    with open(path, "w") as f:
        f.write(dump(data) + "\n")
