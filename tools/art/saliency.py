"""Where a player's eye goes first in a picture, by two standard static models of saliency, each in a few lines of numpy.

The spectral residual model (Hou and Zhang, 2007) takes what is unexpected in the picture's spectrum: the log of its
amplitude less that log smoothed, turned back with the picture's own phase, squares the parts that stand out of the
picture's statistics. It sees blobs about as large as a thing on a shelf, on a picture shrunk to 64 pixels across.
The fine-grained centre-surround model compares each pixel's brightness with the mean of boxes of growing size around
it, brighter or darker alike, and sees edges and small bright or dark things. Both look at brightness, as the standard
models do. A picture's saliency is the mean of the two, each spread over 0 to 1; the spectral residual alone is the
other model that a scene is held by.
"""

import numpy as np
from PIL import Image

RESIDUAL_SIZE = 64  # The side of the picture that the spectral residual model looks at.
RESIDUAL_BLUR = 2.5  # The spread of the blur of its map, in its own pixels.
SURROUNDS = (4, 8, 16, 32)  # The half sides of the boxes that the centre-surround model compares each pixel with.


def brightness(rgb):
    """The luma of colours in levels of 255, in 0 to 1."""
    return (rgb[..., :3] @ np.array([0.299, 0.587, 0.114], np.float32)) / 255


def _spread(field):
    low, high = float(field.min()), float(field.max())
    return (field - low) / (high - low) if high > low else np.zeros_like(field)


def _resized(field, size):
    return np.asarray(Image.fromarray(field.astype(np.float32), "F").resize(size, Image.BILINEAR), np.float32)


def _box_mean(field, half):
    """Each pixel's mean over the box of side 2 * half + 1 around it, the box clipped to the picture."""
    total = np.pad(field, ((1, 0), (1, 0))).cumsum(0).cumsum(1)
    rows, columns = np.arange(field.shape[0]), np.arange(field.shape[1])
    top, bottom = np.clip(rows - half, 0, None), np.clip(rows + half + 1, None, field.shape[0])
    left, right = np.clip(columns - half, 0, None), np.clip(columns + half + 1, None, field.shape[1])
    sums = (total[bottom][:, right] - total[top][:, right] - total[bottom][:, left] + total[top][:, left])
    return sums / ((bottom - top)[:, None] * (right - left)[None, :])


def _gaussian(field, sigma):
    """A Gaussian blur that wraps around, as the spectrum does."""
    rows = np.fft.fftfreq(field.shape[0])[:, None]
    columns = np.fft.fftfreq(field.shape[1])[None, :]
    kernel = np.exp(-2 * (np.pi * sigma) ** 2 * (rows ** 2 + columns ** 2))
    return np.real(np.fft.ifft2(np.fft.fft2(field) * kernel))


def spectral_residual(grey):
    """The spectral residual map of a picture's brightness, at the picture's size, in 0 to 1."""
    small = _resized(grey, (RESIDUAL_SIZE, RESIDUAL_SIZE)).astype(np.float64)
    spectrum = np.fft.fft2(small)
    amplitude = np.log(np.abs(spectrum) + 1e-9)
    residual = amplitude - _box_mean(amplitude, 1)
    field = np.abs(np.fft.ifft2(np.exp(residual + 1j * np.angle(spectrum)))) ** 2
    return _resized(_spread(_gaussian(field, RESIDUAL_BLUR)), (grey.shape[1], grey.shape[0]))


def centre_surround(grey):
    """The fine-grained centre-surround map of a picture's brightness, in 0 to 1."""
    centre = _box_mean(grey.astype(np.float64), 1)
    field = sum(np.abs(centre - _box_mean(grey.astype(np.float64), half)) for half in SURROUNDS)
    return _spread(field).astype(np.float32)


def saliency(rgb):
    """How much each pixel of a picture, colours in levels of 255, draws the eye: in 0 to 1."""
    grey = brightness(rgb)
    return (spectral_residual(grey) + centre_surround(grey)) / 2


def residual(rgb):
    """How much each pixel of a picture draws the eye by the spectral residual model alone: in 0 to 1."""
    return spectral_residual(brightness(rgb))


# The models that a find must not stand out by, each by its name.
MODELS = {"mean": saliency, "residual": residual}


def percentile(field, values):
    """The share of a field's pixels, in per cent, that are less salient than each value."""
    ordered = np.sort(field, axis=None)
    return 100 * np.searchsorted(ordered, np.asarray(values, np.float64)) / ordered.size
