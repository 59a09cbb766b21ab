"""scripts/check-layers fails on an include across the layers and names it,
and passes the project's own source tree.

Run: python3 -m unittest test_check_layers (from this folder)."""

import os
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, "..", "..", "scripts", "check-layers")
SOURCE = os.path.join(HERE, "..", "..", "src")


def check(root):
    return subprocess.run([CHECK, root], capture_output=True, text=True, timeout=60)


class CheckLayers(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp(prefix="layers-")
        self.addCleanup(subprocess.run, ["rm", "-rf", root])
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as out:
                out.write(text)
        return root

    def test_the_project_tree_passes(self):
        run = check(SOURCE)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)

    def test_includes_across_the_layers_fail_and_are_named(self):
        cases = [
            ("platform/Bad.cpp", '#include "world/Player.h"\n'),
            ("platform/gfx/Bad.h", '  # include "ui/GameCanvas.h"\n'),
            ("net/Bad.cpp", '#include "messages/ReadMessenge.h"\n'),
            ("platform/Bad.cpp", '#include "net/Session_ME.h"\n'),
            ("net/Bad.cpp", '#include "app/_Main.h"\n'),
            ("automation/Bad.cpp", '#include "app/GameWiring.h"\n'),
        ]
        for path, line in cases:
            with self.subTest(path=path, line=line):
                run = check(self.tree({path: "#include <vector>\n" + line}))
                self.assertEqual(run.returncode, 1)
                self.assertIn(path + ":2:", run.stdout)

    def test_allowed_includes_pass(self):
        root = self.tree({
            "platform/Fine.cpp": '#include "platform/T.h"\n#include "net/mVector.h"\n#include "net/myReader.h"\n',
            "net/Fine.cpp": '#include "platform/Crypto.h"\n#include "net/Message.h"\n#include <world/x.h>\n',
            "world/Fine.cpp": '#include "items/MainItem.h"\n#include "platform/T.h"\n',
            "app/Fine.cpp": '#include "app/_Main.h"\n#include "world/GameScreen.h"\n',
        })
        run = check(root)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)


if __name__ == "__main__":
    unittest.main()
